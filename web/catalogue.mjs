// Converts the interface's catalogue, Qt Linguist's XML (ui/translations/*.ts), into
// the JSON the page loads: the same texts the desktop program's compiled catalogue
// holds, so that the page speaks as the desktop does.
//   node web/catalogue.mjs IN.ts OUT.json
// OUT.json: {"language": "en", "entries": [{"context", "source", "comment",
// "translation"}, ...]}. As Qt's lrelease does, entries whose source has vanished
// from the program and entries without a translation are left out.
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const entities = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };

function decode(text) {
  return text.replace(/&(#x[0-9a-f]+|#[0-9]+|[a-z]+);/gi, (whole, name) => {
    if (name.startsWith('#x') || name.startsWith('#X')) {
      return String.fromCodePoint(parseInt(name.slice(2), 16));
    }
    if (name.startsWith('#')) {
      return String.fromCodePoint(parseInt(name.slice(1), 10));
    }
    if (!(name in entities)) {
      throw new Error(`unknown entity ${whole}`);
    }
    return entities[name];
  });
}

// The document as a tree of {name, attributes, children}, a child being an element
// or a text.
export function parseXml(xml) {
  const root = { name: '', attributes: {}, children: [] };
  const open = [root];
  const tag = /<!--[\s\S]*?-->|<\?[\s\S]*?\?>|<!DOCTYPE[^>]*>|<(\/?)([A-Za-z_][\w.-]*)((?:\s+[\w.-]+\s*=\s*(?:"[^"]*"|'[^']*'))*)\s*(\/?)>/g;
  let at = 0;
  for (let found = tag.exec(xml); found !== null; found = tag.exec(xml)) {
    const text = xml.slice(at, found.index);
    if (text.includes('<')) {
      throw new Error(`malformed markup near offset ${at}`);
    }
    if (text !== '') {
      open[open.length - 1].children.push(decode(text));
    }
    at = tag.lastIndex;
    const [, closing, name, attributeText, selfClosing] = found;
    if (name === undefined) {
      continue;  // a comment, the declaration or the document type
    }
    if (closing) {
      const element = open.pop();
      if (element.name !== name) {
        throw new Error(`</${name}> closes <${element.name}>`);
      }
      continue;
    }
    const attributes = {};
    for (const [, key, quoted] of attributeText.matchAll(/([\w.-]+)\s*=\s*("[^"]*"|'[^']*')/g)) {
      attributes[key] = decode(quoted.slice(1, -1));
    }
    const element = { name, attributes, children: [] };
    open[open.length - 1].children.push(element);
    if (!selfClosing) {
      open.push(element);
    }
  }
  if (open.length !== 1 || xml.slice(at).trim() !== '') {
    throw new Error('the document ends inside an element');
  }
  return root;
}

const elements = (node, name) => node.children.filter((c) => typeof c !== 'string' && c.name === name);

// An element's text; <byte value="xd"/> stands for a character XML cannot hold.
function textOf(element) {
  if (element === undefined) {
    return '';
  }
  return element.children.map((child) => {
    if (typeof child === 'string') {
      return child;
    }
    if (child.name === 'byte') {
      const value = child.attributes.value ?? '';
      return String.fromCharCode(value.startsWith('x') ? parseInt(value.slice(1), 16) : Number(value));
    }
    throw new Error(`<${child.name}> inside a text`);
  }).join('');
}

export function catalogueOf(xml) {
  const [ts] = elements(parseXml(xml), 'TS');
  if (ts === undefined) {
    throw new Error('not a Qt Linguist catalogue (no <TS>)');
  }
  const entries = [];
  for (const context of elements(ts, 'context')) {
    const contextName = textOf(elements(context, 'name')[0]);
    for (const message of elements(context, 'message')) {
      if (message.attributes.numerus === 'yes') {
        throw new Error(`${contextName}: plural forms are not supported`);
      }
      const [translation] = elements(message, 'translation');
      const type = translation?.attributes.type;
      const text = textOf(translation);
      if (type === 'vanished' || type === 'obsolete' || text === '') {
        continue;
      }
      entries.push({
        context: contextName,
        source: textOf(elements(message, 'source')[0]),
        comment: textOf(elements(message, 'comment')[0]),
        translation: text,
      });
    }
  }
  return { language: ts.attributes.language?.split('_')[0] ?? '', entries };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [input, output] = process.argv.slice(2);
  if (!input || !output) {
    console.error('usage: node web/catalogue.mjs IN.ts OUT.json');
    process.exit(2);
  }
  const catalogue = catalogueOf(readFileSync(input, 'utf8'));
  mkdirSync(path.dirname(output), { recursive: true });
  writeFileSync(output, JSON.stringify(catalogue));
}
