// The optimizer's Web Worker: the core module, one search per message. Where the page
// is cross-origin isolated (memory shared between workers), the threaded module
// searches on one thread per processor as `vexadata optimize` does, at most 64 as it
// allows, in its own pool of workers; elsewhere the module without threads searches on
// this thread alone, with the same results. The search runs to its end without
// returning to the event loop, so it cannot hear a message: with shared memory a
// cancel is a flag the page raises, which the search's progress reads, and the search
// then answers with the best builds found so far; without it the page ends this worker
// and keeps the last of the best builds the progress posted (as the core reports a
// cancelled search).
import type { OptimizerCore, ToPage, ToWorker } from './api';

declare function importScripts(...urls: string[]): void;
declare function createVexaCore(options?: object): Promise<OptimizerCore>;

const scope = self as unknown as {
  postMessage(message: ToPage): void;
  onmessage: ((event: MessageEvent<ToWorker>) => void) | null;
  crossOriginIsolated?: boolean;
};

// The most threads `vexadata optimize --threads` takes.
const kMostThreads = 64;

// The module and the threads it searches on.
async function loadModule(): Promise<{ loaded: OptimizerCore; threads: number }> {
  if (scope.crossOriginIsolated === true && typeof SharedArrayBuffer === 'function') {
    const threads = Math.min(Math.max(navigator.hardwareConcurrency || 1, 1), kMostThreads);
    try {
      importScripts('vexa-core-threads.js');
      // The threads' workers load the module's script by its name: this worker's own
      // address is another script.
      return { loaded: await createVexaCore({ searchThreads: threads, mainScriptUrlOrBlob: 'vexa-core-threads.js' }),
        threads };
    } catch {
      // A browser without WebAssembly's shared memory: the module without threads.
    }
  }
  importScripts('vexa-core.js');
  return { loaded: await createVexaCore(), threads: 1 };
}
const core = loadModule();
const optimizer = core.then(({ loaded }) => new loaded.Optimizer());

scope.onmessage = (event) => {
  void Promise.all([core, optimizer]).then(([{ loaded, threads }, search]) => {
    const { tables, request, language, cancel } = event.data;
    // The texts of the results in the page's language.
    loaded.setLanguage(language.code, language.entries);
    const problem = search.loadTables(tables.heroes, tables.items);
    const outcome = problem !== '' ? JSON.stringify({ error: problem })
      : search.run(request, (fraction, considered, found) => {
        scope.postMessage({ kind: 'progress', fraction, considered, found });
        return cancel !== undefined && Atomics.load(cancel, 0) !== 0;
      });
    scope.postMessage({ kind: 'done', outcome, threads });
  }).catch((error: unknown) => {
    // A module that failed reaches the page as this worker's error.
    setTimeout(() => { throw error; });
  });
};
