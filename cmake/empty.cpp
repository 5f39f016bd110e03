// Anchor source of the plug-in module; the code comes from the static libraries.
