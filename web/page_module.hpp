#pragma once

// What the page's two WebAssembly modules share: the calculator, which the
// page runs, and its texts, which the build runs to write into the page.

// What a module gives the page, by name; it takes nothing from it.
#define WINDING_EXPORT(name) extern "C" __attribute__((used, export_name(#name)))
