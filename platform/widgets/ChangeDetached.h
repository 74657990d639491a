#pragma once
// Detaches an editor's change handler for the life of a scope: a handler that writes
// other editors keeps theirs from running back into it. The handler is attached again
// however the scope ends (an exception included).
//
//   ChangeDetached base(*dbValorBase);
//   dbValorBase->setValue(...);   // the base's own handler does not run
#include "platform/widgets/DataEditor.h"

#include <utility>

class ChangeDetached {
public:
    explicit ChangeDetached(DataEditor& editor) : m_editor(editor), m_saved(std::exchange(editor.OnChange, nullptr)) {}
    ~ChangeDetached() { m_editor.OnChange = std::move(m_saved); }
    ChangeDetached(const ChangeDetached&) = delete;
    ChangeDetached& operator=(const ChangeDetached&) = delete;

private:
    DataEditor& m_editor;
    DataEditor::ChangeHandler m_saved;
};
