// Internal to ui/: the roles screen readers are told for the widgets ui/ builds on a plain
// QWidget, which Qt would announce as fillers: a form's window is a frame, a picture area a
// graphic.
#pragma once

// Once is enough; later calls change nothing.
void InstallAccessibleRoles();
