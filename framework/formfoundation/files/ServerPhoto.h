#pragma once
// A record's picture kept on the server apart from the record (a third party's photo, a
// site's logo, a patient's photo or signature): downloaded in the background when the
// record opens and shown in its box (the group's caption reads "Cargando..." meanwhile),
// replaced by the user from a file, the scanner or the camera, or cleared, and uploaded
// only after the record was saved, under the key the save's reply gives (a new record
// has no key before). A picture the user chose before the stored one arrived is kept.
// A picture that cannot be shown or stored is told with the form's own message; the record's
// save is never undone by it. The box's context menu loads a file, pastes the clipboard's
// picture or clears it.
//
//   const ServerPhotoSpec kFoto{
//       .serverClass = "TContable", .loadMethod = "getFotoTercero", .saveMethod = "ActualizarFotoTerc",
//       .keyParam = "TerceroId", .stream = "Foto", .caption = "Fotografia",
//       .noShow = "No ha sido posible mostrar la Fotografia.",
//       .noStore = "Los datos del Tercero fueron actualizados correctamente pero\r"
//                  "no fue posible actualizar la Fotografia del Tercero."};
//   FFoto = new ServerPhoto(this, kFoto, page, {"gbFoto", "imFotoTerc", "btCargarFoto", "btBorrarFoto"});
//   FFoto->load(*svrCont, terceroId);                       // when the record opens
//   FFoto->saveAfter(*svrCont, tbTrabajo, "TerceroId");     // after the record's save
//   ServerPhotoDevices::fromCamera(*FFoto, this);           // ServerPhotoDevices.h
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

class ImageBox;
class QGroupBox;
class QImage;
class QWidget;
class TClientDataSet;
class TfrmBase;
class TTCPClient;

// The server calls and texts of one picture.
struct ServerPhotoSpec {
    const char* serverClass;     // "TContable"
    const char* loadMethod;      // "getFotoTercero"
    const char* saveMethod;      // "ActualizarFotoTerc"
    const char* keyParam;        // "TerceroId": the record's key, sent to both
    const char* stream;          // "Foto": the file downloaded and the stream parameter uploaded
    const char* caption;         // the group's caption when idle ("Fotografia", "Logo")
    const char* noShow;          // told (with the error) when the stored picture cannot be read
    const char* noStore;         // told (with the error) when the picture cannot be stored
    bool keyAsText = false;      // the key goes up as text ("9") instead of a number
    // The picture goes up twice, this parameter numbering them: 1 the picture as it is,
    // 2 a copy stretched to `scaled` (a product's photo and its thumbnail). Without it,
    // one upload.
    const char* imageParam = nullptr;   // "ImagenId"
    QSize scaled{};
    // A picture kept per pair of keys (a product as placed in a folder): this key goes
    // before keyParam in both calls. load(connection, parentKey, key) asks nothing while
    // the parent key is 0 (the key itself may be 0); saveAfter reads it from the reply's
    // field of the same name.
    const char* parentKeyParam = nullptr;   // "CarpetaId"
};

// The third party's photo (the accounting register's; the employee's photo too).
extern const ServerPhotoSpec kThirdPartyPhoto;

// The standard group a form gives its picture: a box with "Cargar..." and "Borrar".
struct ServerPhotoBox {
    const char* group;           // "gbFoto"
    const char* image;           // "imFotoTerc"
    const char* loadButton;      // "btCargarFoto"
    const char* clearButton;     // "btBorrarFoto"
    QSize minimum = QSize(120, 140);
};

class ServerPhoto : public QObject {
    Q_OBJECT
public:
    // Builds the standard group on parent (the caller places group() in its layout).
    ServerPhoto(TfrmBase* form, const ServerPhotoSpec& spec, QWidget* parent, const ServerPhotoBox& box);
    // Serves a group and a box the form built itself.
    ServerPhoto(TfrmBase* form, const ServerPhotoSpec& spec, QGroupBox* group, ImageBox* image);

    QGroupBox* group() const;
    ImageBox* image() const;
    // Changed by the user since it was loaded (what saveAfter sends).
    bool modified() const { return m_modified; }

    // The stored picture of the record with this key, in the background on a connection
    // of its own tied to the form (closed first, nothing of it runs). Key 0 asks nothing.
    void load(TTCPClient& connection, qint64 key);
    // The same for a picture kept under two keys (ServerPhotoSpec::parentKeyParam).
    void load(TTCPClient& connection, qint64 parentKey, qint64 key);
    // A picture file the user picks; "El archivo ... no es una imagen válida." when it is
    // none (or larger than the pixels a box takes), and refused unread when the wire could
    // not carry it.
    void replaceFromFile();
    // A picture taken (camera, scanner, signature pad): kept as a bitmap, sent as a JPEG.
    void replaceWith(const QImage& picture);
    void clear();
    // The clipboard's picture, when it holds one.
    void paste();

    // After the record's save: when the picture was changed, uploads it under the key
    // the reply's first row holds in keyField. Returns whether it was stored; a failure
    // (or a reply without the key) is told and the record stays saved.
    bool saveAfter(TTCPClient& connection, TClientDataSet* reply, const QString& keyField);

private:
    void connectBox();
    void upload(TTCPClient& connection, qint64 key, const QByteArray& bytes, int imageId);
    void addKeys(TTCPClient& call, qint64 key) const;
    void showStored(const QByteArray& bytes);
    void tell(const char* message, const QString& error) const;

    QPointer<TfrmBase> m_form;
    const ServerPhotoSpec& m_spec;
    QGroupBox* m_group = nullptr;   // both the form's; the form outlives its transfers
    ImageBox* m_image = nullptr;
    bool m_modified = false;
    bool m_loading = false;   // a stored picture is being put in the box
    qint64 m_parentKey = 0;   // parentKeyParam's value of the picture shown or stored
};
