// The calculator's WebAssembly module, from the bytes the page carries: what
// it imports, and the names of what it exports.
const module = new WebAssembly.Module(Uint8Array.from(
  document.getElementById("calculator").textContent.match(/../g), (byte) => parseInt(byte, 16)));
return [WebAssembly.Module.imports(module), WebAssembly.Module.exports(module).map((e) => e.name)];
