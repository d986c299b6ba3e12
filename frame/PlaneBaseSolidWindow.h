#pragma once
// The frame's opener of the space window that a plane window's pyramid or prism command asks for
// (commands/SolidOverPlaneBase.h): a new space document window titled as the command says, shown, with the solid
// built as its first step.

// Installs the opener; the frame does so when it is made.
void InstallPlaneBaseSolidOpener();
