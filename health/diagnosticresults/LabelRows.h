#pragma once
// The bar-code labels of a sample's requests: per group of requests sharing a grouping
// code, one shared label with the codes of the exams that go in the shared tube (the
// sample number on nine digits), and per run of exams with the same tube prefix the
// prefixed labels (the prefix, the label's number when there are several, and the
// sample number on eight digits).
#include <QList>
#include <QString>

namespace LabelRows {

struct Request {
    QString codigoSec;       // grouping code
    qint64 novedadId = 0;
    qint64 itemId = 0;
    QString muestraInd;      // "S": not on the shared label
    QString codigoProd;      // the exam's code
    QString prefijoBar;      // the tube's prefix
    int etiquetas = 0;       // labels of a prefixed run
    QString muestraId;       // the sample number, as stored
    int row = 0;             // where the request is in the caller's dataset
};

struct Label {
    int headRow = 0;         // the row whose fields the label copies
    QString codigoProd;      // the exams on the label, each followed by a blank
    QString codigoBar;       // the bar code's text
};

// The labels of the selected requests (the caller passes only those), ordered here by
// grouping code, event and item. Throws AppError "El número de muestra <x> no es válido
// para la etiqueta" when a group's sample number is not a whole number of at most eight
// digits: a longer one would be cut into another sample's number.
QList<Label> build(QList<Request> requests);

} // namespace LabelRows
