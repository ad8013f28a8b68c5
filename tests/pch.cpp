// Compiles the test folders' precompiled headers.
