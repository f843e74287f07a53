// mdb-reader reads the data store with Node's Buffer; the page bundles the `buffer`
// package in its place (esbuild injects this where the global is used).
export { Buffer } from 'buffer';
