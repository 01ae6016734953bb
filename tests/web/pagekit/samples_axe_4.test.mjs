// Share 4 of the sweep of the published samples (see samples_axe.mjs).
import { sweep } from './samples_axe.mjs';

sweep(3, 4);
