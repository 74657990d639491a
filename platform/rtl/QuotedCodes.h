#pragma once
// Lists of codes sent as one text parameter (the warehouses, document types or regimes a
// user ticked), written in the shapes the server reads:
//
//   quotedCodes({"FV", "R'X"}, CodeListShape::Quoted)        -> "'FV','R''X'"
//   quotedCodes({"3", "12"}, CodeListShape::Plain)           -> "3,12"
//   quotedCodes({"C", "S"}, CodeListShape::InParentheses)    -> "('C','S')"
//
// Quoted shapes double a quote inside a value, so the server reads each value as data
// and never as part of a statement. An empty list is "" in every shape: no filter.
// A list longer than the parameter's field would arrive cut in the middle of an item,
// so it is refused whole with the text of tooManyItemsText.
#include <QString>
#include <QStringList>

enum class CodeListShape {
    Quoted,          // 'A','B'
    Plain,           // A,B
    InParentheses,   // ('A','B')
};

QString quotedCodes(const QStringList& AValues, CodeListShape AShape);

// As above, refused (AppError with tooManyItemsText(ACaption)) when the text is longer
// than AMaxLength characters; AMaxLength 0 or less means no limit.
QString quotedCodes(const QStringList& AValues, CodeListShape AShape, int AMaxLength, const QString& ACaption);

// "Ha seleccionado demasiados elementos en <caption>. Seleccione menos, o ninguno para
// incluirlos todos."
QString tooManyItemsText(const QString& ACaption);
