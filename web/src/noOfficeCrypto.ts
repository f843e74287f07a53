// mdb-reader decrypts the Office-encrypted stores of later Access versions with Node's
// crypto streams. The page reads Jet 4 stores only (the module's header check turns
// anything else away first), so the bundle takes these in their place.
function unsupported(): never {
  throw new Error('Office-encrypted data stores are not read here');
}

// Stands for both create-hash (a function) and browserify-aes (its createDecipheriv).
export default Object.assign(unsupported, { createDecipheriv: unsupported });
