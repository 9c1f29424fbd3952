#pragma once

class MxDbKwxOverlay;
struct MxKvMarkupRecord;

// Whether the host shows anything but the view in which it last showed the markup. True also
// without an overlay, and for a markup that has not been viewed yet.
bool markupViewChanged(const MxKvMarkupRecord& markup, const MxDbKwxOverlay* overlay);
