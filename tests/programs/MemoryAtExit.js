// Says at the end of the program how far its WebAssembly memory grew, as "wasm_memory_mb N" on the error stream, in
// the benchmark's megabytes of a million bytes. The memory never shrinks, so this is also its peak. How much of it was
// ever used follows as "wasm_heap_mb N": the end of the heap, which this allocator never moves back, above the
// program's own data and stack. It runs among the runtime's last steps, before the standard streams, which are the
// process's own on the real disk, are closed.
Module.preRun = [() => __ATEXIT__.push(() => {
  const megabytes = (bytes) => Number((bytes / 1e6).toFixed(1));
  process.stderr.write(`wasm_memory_mb ${megabytes(wasmMemory.buffer.byteLength)}\n`);
  process.stderr.write(`wasm_heap_mb ${megabytes(Module._sbrk(0))}\n`);
})];
