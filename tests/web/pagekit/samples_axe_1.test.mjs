// Share 1 of the sweep of the published samples (see samples_axe.mjs).
import { sweep } from './samples_axe.mjs';

sweep(0, 4);
