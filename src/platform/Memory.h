#pragma once

namespace orvex {

/// Has large blocks (pictures, decoded pages, bundle files) come from the system and go back to it when freed.
/// The C library otherwise raises its threshold for that after the first large block is freed, so that later ones
/// come from the heap, whose room it keeps once they are freed: a client that decodes and drops pages as screens
/// change would hold on to the largest set it ever had.
void returnLargeBlocksToSystem();

} // namespace orvex
