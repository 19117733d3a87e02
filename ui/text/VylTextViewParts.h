#pragma once

class VylStringU16;
class VylVertexArrayData;

// What the views that show a text (labels, edit texts) do alike with it.
namespace VylTextViewParts {

// Keeps a geometry cache (made when missing, else marked for rebuilding),
// or lets it go.
void renewGeometry(VylVertexArrayData*& geometry, bool keep);

// The text a view holds after taking `string`: `held` set in place when it
// is of the right kind (a split string for several lines, a plain one for
// a single line), else a new string (null without memory). A single line
// shows CR and LF as spaces.
VylStringU16* takeString(VylStringU16* held, const VylStringU16* string, bool multiLine);

}  // namespace VylTextViewParts
