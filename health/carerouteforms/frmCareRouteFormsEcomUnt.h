#pragma once
// The ecomap ("Ecomapa"): the patient in the middle and the resources around, each
// joined to the patient by a line whose width and style tell the relationship (1 weak,
// 4 strong, 5 stressful and dotted) and whose arrowheads tell its direction. Docked as a
// page of a care-route record and driven by the page protocol; its content travels as
// the text "EcoMapa". New resources and their properties come from the dialog
// TfrmCareRouteFormsNRec.
#include "health/carerouteforms/common/MapEditorForm.h"

class TfrmCareRouteFormsEcom : public MapEditorForm {
    Q_OBJECT
public:
    explicit TfrmCareRouteFormsEcom(QObject* AOwner);
    ~TfrmCareRouteFormsEcom() override;

    Action* acNuevo = nullptr;
    Action* acPropiedades = nullptr;

    void acNuevoExecute();
    void acPropiedadesExecute();
    bool acPropiedadesEnabled() const;
    // The dialog's results: a new resource (Operacion 0) or the selected one's changes.
    void NuevoObjetoFinish(StringList& AResults);
    // The selected resource's line joins the patient at the link points facing each other.
    void reanchorSelected();

    // The patient's entity (the map's first).
    int patientId() const;
    // The first line of a resource; nullptr when none.
    const diagram::Connector* lineOf(int AShapeId) const;
    // "A", "P" or "R" as the line's arrowheads read.
    static QString direccion(const diagram::Connector& ALine);
    // A line with its relationship's width, style and text, and its direction's heads.
    static void applyRelation(diagram::Connector& ALine, int ATipo);
    static void applyDireccion(diagram::Connector& ALine, const QString& ADireccion);
    // The link point of a box facing a point (0 to 15, clockwise from the top-left).
    static int linkTowards(const QPointF& AFrom, const QPointF& ATo);

protected:
    void openDialog(StringList& AParams);
    diagram::Diagram initialMap() const override;
    void afterLoad(diagram::Diagram& AMap) override;
    void checkDelete(int AShapeId) const override;
};

// "Nueva Relación": the name, the relationship and the direction of a resource.
class TfrmCareRouteFormsNRec : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmCareRouteFormsNRec(QObject* AOwner);
    ~TfrmCareRouteFormsNRec() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    int FOperacion = 0;
    class TextEdit* edNombre = nullptr;
    class ImageComboBox* cbRelacion = nullptr;
    class ImageComboBox* cbDireccion = nullptr;
    class QPushButton* btAceptar = nullptr;
    class QPushButton* btCancelar = nullptr;
};
