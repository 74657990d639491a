#pragma once
// The promotion-and-prevention programmes ("Programas de P y P"), or with "ALCANCE=R"
// the integral care routes ("Rutas Integrales (RIAS)"): new / edit / delete through the
// programme editor, blocking and unblocking, and each programme's services.
#include "framework/formfoundation/catalog/CatalogListForm.h"

class TfrmPreventionProgramsView : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmPreventionProgramsView(QObject* AOwner = nullptr);

    // The scope the list was opened for ("R": care routes).
    QString AAlcance() const { return ctxStr(QStringLiteral("Alcance")); }

    Action* acBloquear = nullptr;
    Action* acServicios() const { return detailAction(QStringLiteral("acServicios")); }

    // The action's work (public so scripts and tests run it).
    void acBloquearExecute();

protected:
    void createActions() override;
    void afterCreate(StringList& AParams) override;
};
