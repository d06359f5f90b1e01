// Internal to ui/: what screen readers find in the layer's own widgets, where Qt's default is not
// enough: the error box as an alert, the announcement as a notification, and each field's text
// as one run of attributes.
#pragma once

// Installs the layer's accessibility factory, which Qt asks before its own. Called once, as the
// application starts (TApplication), before any window is made.
void InstallAccessibility();
