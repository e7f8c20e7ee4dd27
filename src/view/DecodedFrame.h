#pragma once

#include "mfer/MferAttributes.h"

class CZelvoDoc;

// The frame's attributes as the displays size their sheets by: a frame that states more sequences
// than its longest decoded channel covers is cut to what that channel covers, so a header's claims
// never make a sheet, a scroll range or a print job larger than the samples that exist. A frame
// whose channels hold what it states comes back unchanged.
MferAttributes DecodedFrame(const CZelvoDoc& doc, int nFrame, const MferAttributes& stated);
