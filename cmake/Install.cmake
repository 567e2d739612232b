# filled in with the library
