// The optimizer's Web Worker: the core module on this thread, one search per
// message. The search runs to its end without returning to the event loop, so it
// cannot hear a cancel: its progress posts the best builds found so far (as the core
// reports a cancelled search), and the page that cancels ends this worker and keeps
// the last of them.
import type { OptimizerCore, ToPage, ToWorker } from './api';

declare function importScripts(...urls: string[]): void;
declare function createVexaCore(options?: object): Promise<OptimizerCore>;

const scope = self as unknown as {
  postMessage(message: ToPage): void;
  onmessage: ((event: MessageEvent<ToWorker>) => void) | null;
};

importScripts('vexa-core.js');
const core = createVexaCore();
const optimizer = core.then((loaded) => new loaded.Optimizer());

scope.onmessage = (event) => {
  void Promise.all([core, optimizer]).then(([loaded, search]) => {
    const { tables, request, language } = event.data;
    // The texts of the results in the page's language.
    loaded.setLanguage(language.code, language.entries);
    const problem = search.loadTables(tables.heroes, tables.items);
    const outcome = problem !== '' ? JSON.stringify({ error: problem })
      : search.run(request, (fraction, considered, found) =>
        scope.postMessage({ kind: 'progress', fraction, considered, found }));
    scope.postMessage({ kind: 'done', outcome });
  });
};
