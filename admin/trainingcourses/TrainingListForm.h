#pragma once
// What the course, chapter and topic lists add to the catalogue list: the title of
// their toolbar and, for the chapters, a double click that opens the topics whenever
// "Temas" is enabled (editing rights play no part in it).
#include "framework/formfoundation/catalog/CatalogListForm.h"

class TrainingListForm : public CatalogListForm {
    Q_OBJECT
public:
    enum class Dbl { Kit, Detail };
    TrainingListForm(const CatalogListSpec& ASpec, QString ABarTitle, Dbl ADbl, QObject* AOwner);

protected:
    void createActions() override;

private:
    QString FBarTitle;
    Dbl FDbl;
};
