// Run by Node.js as the page is built: starts the page_texts module, asks it
// for the texts that never change, named as the calculator names them, and
// writes them to a file for finish_page.py to put into the page, which then
// shows them from its first frame, WebAssembly or not.
// Usage: node page_texts.cjs MODULE.wasm OUTPUT
"use strict";
const fs = require("fs");

const [modulePath, outputPath] = process.argv.slice(2);
const calculator = new WebAssembly.Instance(new WebAssembly.Module(fs.readFileSync(modulePath))).exports;
calculator._initialize();
const size = calculator.winding_page_texts();
if (size < 0) throw new Error("the page's texts do not fit in the module's buffer");
fs.writeFileSync(outputPath, new Uint8Array(calculator.memory.buffer, calculator.winding_named_texts(), size));
