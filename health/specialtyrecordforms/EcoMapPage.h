#pragma once
// The care-route eco-map editor docked as a page of a specialty record. The map travels
// with the record only as the Base64 text of the record's hidden memo "ecomapa": it is
// copied out of the editor before each save and drawn back after each load.
#include <QImage>
#include <QPointer>
#include <QString>

#include <memory>

class FormDock;
class PageControl;
class TfrmBase;

class EcoMapPage {
public:
    EcoMapPage(TfrmBase& AForm, PageControl& APages);
    ~EcoMapPage();

    // Creates the editor once ("TfrmCareRouteFormsEcom" of "CAREROUTEFORMS.BPL", without
    // parameters or callback), captioned ACaption, as the page just before the page
    // ABeforePage; the first page stays current. Nothing when the editor cannot be had.
    void dock(const QString& ACaption, const QString& ABeforePage);
    // The editor; null before docking or should it go by itself.
    TfrmBase* editor() const { return FEditor.data(); }

    void setEnabled(bool AFlag);
    // The editor's map into the memo "ecomapa".
    void getValue();
    // The memo's map into the editor, as the line ALine + "=" + the memo's text (the editor
    // reads the name without regard to case); an empty memo leaves the editor as it is.
    void setValue(const QString& ALine = QStringLiteral("EcoMapa"));
    // The map as the record prints it (1000 x 700); a null image without editor.
    QImage picture() const;

private:
    TfrmBase& FForm;
    PageControl& FPages;
    QPointer<TfrmBase> FEditor;
    std::unique_ptr<FormDock> FDock;
};
