# The one version number, read by both projects (the top level and win/) before
# their project() call.
set(TOLVANE_VERSION 1.0.0)
