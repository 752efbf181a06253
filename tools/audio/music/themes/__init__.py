"""The room themes: one module per theme, each with a build() that returns its Song."""
