// filled in by the engine's tests
