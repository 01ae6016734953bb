// Share 2 of the sweep of the published samples (see samples_axe.mjs).
import { sweep } from './samples_axe.mjs';

sweep(1, 4);
