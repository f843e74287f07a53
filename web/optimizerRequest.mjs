// vexadata optimize's options as the module's optimizer takes them: --goal is the
// figure, the others go under their names (a flag as true), for the tests and the
// benchmark that compare the two.
export function optimizerRequest(code, options) {
  const request = { code, options: {} };
  for (let i = 0; i < options.length; i += 1) {
    const name = options[i].slice(2);
    const valued = i + 1 < options.length && !options[i + 1].startsWith('--');
    const value = valued ? options[(i += 1)] : true;
    if (name === 'goal') {
      request.figure = value;
    } else {
      request.options[name] = value;
    }
  }
  return request;
}
