#pragma once
// The protocol between a record form and a form it docks as one of its pages (the
// ecomap and genogram editors): the host calls the page's doUpdateForm with a parameter
// list whose line "Operacion" names the operation.
//
//   1  enable the page for editing
//   4  disable it (read-only; its actions disable with it)
//   6  give the content: the page clears its results and puts "<Name>=<text>" in them
//   7  set the content from the line "<Name>=<text>"
//   3  render the content into the picture given as the object line "Image"
//
// Any other value does nothing beyond being kept by the page. The host side:
//
//   SubForm::send(FFrmEcoMapa, SubForm::Enable);
//   const QString text = SubForm::give(FFrmEcoMapa, "EcoMapa");        // "" when none
//   SubForm::set(FFrmEcoMapa, "EcoMapa", text);
//   QImage picture = SubForm::render(FFrmEcoMapa, QSize(1000, 700));
#include <QImage>
#include <QString>

class StringList;
class TfrmBase;

namespace SubForm {

enum Operation { Enable = 1, Render = 3, Disable = 4, Give = 6, Set = 7 };

// The operation of a parameter list (0 when the line is missing or not a number).
int operation(const StringList& params);
// The picture of an operation 3's list (an ImageHolder on the line "Image"); nullptr
// when the line carries none.
QImage* picture(const StringList& params);

// Host side. Nothing happens for a null page.
void send(TfrmBase* page, Operation op);
// Operation 6: the page's result `name` ("" when it gave none).
QString give(TfrmBase* page, const QString& name);
// Operation 7 with "<name>=<text>".
void set(TfrmBase* page, const QString& name, const QString& text);
// Operation 3 into a picture of that size (a null image for a null page).
QImage render(TfrmBase* page, const QSize& size);

} // namespace SubForm
