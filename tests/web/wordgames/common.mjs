// The word games' helpers are every type's now.
export * from '../common.mjs';
