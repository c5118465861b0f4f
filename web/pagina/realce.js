/*
 * realce.js: the syntax colouring of the source panel, Prism with its C and
 * C++ grammars (kept in third_party/prism). Prism's own files are classic
 * scripts that set and read a global Prism; they are imported here, in their
 * order, and that global is read in this one place.
 */

import '../../third_party/prism/prism-core.min.js';
import '../../third_party/prism/prism-clike.min.js';
import '../../third_party/prism/prism-c.min.js';
import '../../third_party/prism/prism-cpp.min.js';

export const Prism = globalThis.Prism;
