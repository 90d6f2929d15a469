// What a screen reader says of the editor window's controls: a name and a
// description for each, the palettes' pictures included.
#pragma once

namespace editor {

struct Controls;

void NameControls(const Controls& controls);

}  // namespace editor
