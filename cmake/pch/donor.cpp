// The suites' shared precompiled header is built in a target of its own; it needs one source.
