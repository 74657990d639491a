#pragma once
// The outline of a patient's promotion-and-prevention history: each programme with its
// consultations, each consultation with its controls (follow-up visits), and an empty
// separator after every programme. Built from the consultation rows (ordered by
// "CodigoPyP;FechaAtn") and the control rows (ordered by "ProgPyPId;ConsultaId;FechaAtn").
#include <QString>

#include <vector>

class TClientDataSet;

struct HistoryNode {
    enum Kind { Programme = 0, Consultation = 1, Control = 2 };   // a separator is a Programme without caption
    int kind = Programme;
    int row = 0;          // RecNo in the consultations (programme, consultation) or the controls; 0 for a separator
    QString caption;      // NombrePyP or NombreProd; empty for a separator
    QString date;         // "dd/mm/yyyy" of consultations and controls
    std::vector<HistoryNode> children;
};

// Walks both datasets (their cursors move). A consultation's controls are those whose
// ProgPyPId and ConsultaId are the consultation's.
std::vector<HistoryNode> buildHistoryOutline(TClientDataSet& AHistoria, TClientDataSet& AControl);

// The width of the history's tree panel for the form's client width: a quarter of it
// (halves to the even number), at least 220 and at most 350.
int historyPanelWidth(int AClientWidth);
