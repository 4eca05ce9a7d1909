// The document of the single-document program: it carries nothing and is never modified, so
// closing the window never has anything to ask or save.
#pragma once

namespace klotzfall::shell {

class CStakkoDoc final {
public:
    bool OnNewDocument() { return true; }
    bool IsModified() const { return false; }
};

}  // namespace klotzfall::shell
