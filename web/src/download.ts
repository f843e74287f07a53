// Offers `blob` to the player as a file named `name`. Its address is given back to the
// browser a minute later: some browsers read the file only after the click's task, and
// FileSaver-style pages wait about as long.
const kKeepAddressMs = 60_000;

export function download(blob: Blob, name: string): void {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), kKeepAddressMs);
}
