#pragma once
// "Anotaciones": the notes of an admission of one kind (nursing, administrative,
// clinical-history, physiotherapy, standard care, discharge instructions), kept in rich
// text (TfrmPatientAdmissionNots, on the engine's reading list), and the dialog writing
// or correcting one note (TfrmPatientAdmissionNote). The module's registration makes
// them (newTfrmPatientAdmissionNots, newTfrmPatientAdmissionNote).
#include <QString>

namespace nots {

// What a kind of note ("TipoNovId") selects: the list's caption, the dialog's caption,
// the right needed to write it and the design it prints on. A kind outside the table
// gets the general notes' row.
struct NoteKind {
    int tipoNovId;
    const char* listCaption;
    const char* entryCaption;
    const char* right;
    const char* reportCode;
};
const NoteKind& noteKind(int ATipoNovId);

// The plain text of a stored note (its characters are the rich text's bytes).
QString notePlainText(const QString& AStored);

} // namespace nots
