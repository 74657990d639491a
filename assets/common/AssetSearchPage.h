#pragma once
// The page of the fixed-asset document searches (depreciation periods, disposals): the
// document type with its name beside it and the number range first, the search's own
// rows, then the state and the buttons (Enter accepts, Esc cancels).
//
//   AssetSearchPage p(*this, QStringLiteral(" Buscar Salidas"));
//   edFechaIni = new DateEdit(p.page, QStringLiteral("edFechaIni"));
//   p.add("Fecha &Inicial :", edFechaIni);
//   p.finish(cbEstado, btBuscar, btCerrar, [this] { btBuscarClick(); });
#include "framework/formfoundation/catalog/SearchRows.h"

#include <QString>

#include <functional>

class ImageComboBox;
class LargeIntSpinEdit;
class LookupComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;
class TfrmBase;

struct AssetSearchPage {
    // Builds the page on the form with the type ("edTipoDocId", "lbTipoDocId") and number
    // ("edDocumento", "edDocFinal") rows.
    AssetSearchPage(TfrmBase& AForm, const QString& APageCaption);

    // A row: the caption (its accelerator giving the box the focus), the box, and a
    // widget beside it.
    void add(const char* ACaption, QWidget* ABox, QWidget* ABeside = nullptr);
    // The state row ("cbEstado", "&Estado :") and the buttons "btBuscar" ("&Aceptar",
    // the default one, running AOnAccept with its errors shown) and "btCerrar".
    void finish(ImageComboBox*& ACbEstado, QPushButton*& ABtBuscar, QPushButton*& ABtCerrar,
                std::function<void()> AOnAccept);

    TfrmBase& form;
    QVBoxLayout* layout = nullptr;
    QGroupBox* page = nullptr;
    SearchRows rows;
    LookupComboBox* edTipoDocId = nullptr;
    QLabel* lbTipoDocId = nullptr;
    LargeIntSpinEdit* edDocumento = nullptr;
    LargeIntSpinEdit* edDocFinal = nullptr;
};
