#pragma once
// The picture button: the one button of the program. It draws itself from four faces
// (normal, highlighted, pressed, disabled), shows an optional caption over the face, switches
// faces as the pointer enters, presses and leaves, tells its owner when the pointer is over it
// and when it has left, and shows its tooltip in the shared tooltip window.

#include <QPixmap>
#include <QString>
#include <QWidget>

class picbtn : public QWidget {
    Q_OBJECT
public:
    // `layoutGeometry` is the place and size from the form's layout table, in pixels; the size
    // is replaced by the face's size at the first fit.
    picbtn(QWidget* parent, const QString& objectName, const QRect& layoutGeometry = QRect());
    ~picbtn() override;

    QPixmap PictureNormal() const;
    QPixmap PictureHLight() const;
    QPixmap PicturePressed() const;
    QPixmap PictureDisabled() const;
    void SetPictureNormal(const QPixmap& picture);
    void SetPictureHLight(const QPixmap& picture);
    void SetPicturePressed(const QPixmap& picture);
    void SetPictureDisabled(const QPixmap& picture);

    bool Enabled() const;
    void SetEnabled(bool enabled);
    QString CAPTION() const;
    void SetCAPTION(const QString& caption);
    QString ToolTip() const;
    void SetToolTip(const QString& text);
    qint16 BorderStyle() const;
    void SetBorderStyle(qint16 style);
    // True after a highlighted or pressed face was requested, False after a normal one.
    bool MousePosnONOUT() const;

    // What the hosting form keeps on the button (a letter, a subject key, a word).
    QString Tag() const { return m_tag; }
    void SetTag(const QString& tag) { m_tag = tag; }

signals:
    void Click();
    void DblClick();
    void MouseDown(qint16 button, qint16 shift, float x, float y);
    void MouseMove(qint16 button, qint16 shift, float x, float y);
    void MouseOut(qint16 button, qint16 shift, float x, float y);
    void MouseUp(qint16 button, qint16 shift, float x, float y);

private:
    class Private;
    Private* d;
    QString m_tag;
};
