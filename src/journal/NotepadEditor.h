#pragma once

#include <memory>

class NotepadTextData;
class UserNotepadData;

// What the journal manager asks of the page editor while it is open. The editor binds itself
// (NotepadManager::BindEditor); with no editor open the manager works on the page alone.
class NotepadEditor {
public:
    virtual ~NotepadEditor() = default;

    // The anchored y of the scrolled page rectangle: how far the page is scrolled.
    virtual float CenterPosition() const = 0;
    virtual void SetScroll(bool enabled) = 0;
    // The view showing this text record shows it again.
    virtual void UpdateText(const std::shared_ptr<NotepadTextData>& text) = 0;
    // Shows the page again after an undo or redo, keeping how the editor opened it (new or stored,
    // the template and its folder).
    virtual void UpdateStep(const std::shared_ptr<UserNotepadData>& page) = 0;
    virtual void CheckUndoOrRedo() = 0;
};
