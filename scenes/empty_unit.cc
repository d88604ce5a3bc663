// Lets the library target exist before the folder holds any other source.
