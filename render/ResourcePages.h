// Hands the pages of the binary that hold the compiled-in pictures back to the system once a
// picture has been decoded from them. The decoded picture is what the drawing uses; the file's
// bytes stay resident otherwise, and the kernel maps neighbouring pictures (other tile sets, other
// languages' words) along with each one it reads.
#pragma once

namespace klotzfall::render {

// Drops this process's mappings of the pages that lie wholly inside the pictures under
// ":/bitmaps"; a later read maps them again from the file. Does nothing where the pictures are not
// mapped from a file the kernel can read them back from (other systems than Linux).
void releasePicturePages();

}  // namespace klotzfall::render
