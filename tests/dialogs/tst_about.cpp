/*
 * Tests the About box shown over a plain QWidget that is registered with OpenWindows as the main
 * window. One About instance and one main window serve every test function, so the tests also
 * check what the box reads again at each Show. Most tests go through showAndLook, which shows the
 * box modally, hands it to a check and then ends it with Enter. Labels are looked up by object
 * name, and the icon is compared as ARGB32 images. The tests cover the texts, the ways to close
 * it, its fixed geometry, the title's shadow, label sizing, the icon and what a screen reader
 * gets.
 */
#include "dialogs/About.h"
#include "dialogs/AutoSizeLabel.h"

#include "ModalWidget.h"
#include "VersionInfo.h"
#include "platform/OpenWindows.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

namespace {
// The ways a user can end a show of the box. closesAndIsDiscarded runs each one as its own data
// row.
enum class Ending { ClickOK, Enter, Escape, Space, WindowSystemClose };

// Uses one plain colour so the icon shown in the box can be compared pixel for pixel, and a new
// colour shows whether the box read the icon again.
QIcon solidIcon(const QColor &colour)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Returns null when the box has no AutoSizeLabel with that object name.
AutoSizeLabel *label(const QWidget &box, const char *name)
{
    return box.findChild<AutoSizeLabel *>(QLatin1String(name));
}

// Both this image and the expected one are converted to ARGB32, so QImage equality compares pixels
// and not the pixmaps' native formats.
QImage iconImage(const QWidget &box)
{
    return box.findChild<QLabel *>(QStringLiteral("img_Icon"))
        ->pixmap()
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}
} // namespace

// Needed so Ending can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Ending)

class AboutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showsTheVersionRecordAtEveryShow();
    void closesAndIsDiscarded_data();
    void closesAndIsDiscarded();
    void opensAtItsFixedPlaceAndSize();
    void titleHasItsShadow();
    void labelsSizeThemselvesToTheirText();
    void showsTheMainWindowsIcon();
    void screenReaderReadsNameAndTextsInOrder();

private:
    // Shows the box and runs look on it, then presses Enter.
    bool showAndLook(const std::function<void(QWidget &)> &look);

    // Gets a red icon in initTestCase, and showsTheMainWindowsIcon turns it blue, so every later
    // test function sees the blue one.
    QWidget m_mainWindow;
    About m_about;
};

// The main window must be registered before the first show, because the box takes its icon from
// it.
void AboutTest::initTestCase()
{
    m_mainWindow.setWindowIcon(solidIcon(Qt::red));
    OpenWindows::add(&m_mainWindow);
}

bool AboutTest::showAndLook(const std::function<void(QWidget &)> &look)
{
    // The first callback starts the modal Show, and the second gets the box while it is up. Enter
    // ends it so that runModal can return.
    return runModal([&] { m_about.Show(&m_mainWindow); },
        [&](QWidget &box) {
            look(box);
            press(box, Qt::Key_Return);
        });
}

void AboutTest::showsTheVersionRecordAtEveryShow()
{
    const QString author = QStringLiteral("Written by ") + QString::fromUtf8(App::CompanyName);
    const QString version
        = QStringLiteral("Version %1.%2.%3").arg(App::Major).arg(App::Minor).arg(App::Revision);
    // Two shows on the same About object must give the same texts, so the labels are filled again
    // at every Show.
    for (int show = 1; show <= 2; ++show) {
        QStringList texts;
        QVERIFY(showAndLook([&](QWidget &box) {
            // Read in this order so that texts lines up with the expected list below.
            for (const char *name : {"lbl_Author", "lbl_Version", "lbl_Copyright", "lbl_Title"})
                texts << label(box, name)->text();
        }));
        QCOMPARE(texts,
            QStringList({author, version, QString::fromUtf8(App::LegalCopyright),
                QString::fromUtf8(App::Title)}));
    }
}

void AboutTest::closesAndIsDiscarded_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::newRow("click on OK") << Ending::ClickOK;
    QTest::newRow("Enter") << Ending::Enter;
    QTest::newRow("Esc") << Ending::Escape;
    QTest::newRow("space bar on OK") << Ending::Space;
    QTest::newRow("closed by the window system") << Ending::WindowSystemClose;
}

void AboutTest::closesAndIsDiscarded()
{
    QFETCH(Ending, ending);

    // A QPointer goes null when the box is deleted, so the final check proves the box was
    // destroyed and not just hidden.
    QPointer<QWidget> shownBox;
    QVERIFY(runModal([&] { m_about.Show(&m_mainWindow); },
        [&](QWidget &box) {
            shownBox = &box;
            auto *ok = box.findChild<QPushButton *>(QStringLiteral("cmd_OK"));
            switch (ending) {
            case Ending::ClickOK:
                QTest::mouseClick(ok, Qt::LeftButton);
                break;
            case Ending::Enter:
                press(box, Qt::Key_Return);
                break;
            case Ending::Escape:
                press(box, Qt::Key_Escape);
                break;
            case Ending::Space:
                // The space bar presses only the focused button, so focus is moved to OK first.
                ok->setFocus();
                QTest::keyClick(ok, Qt::Key_Space);
                break;
            case Ending::WindowSystemClose:
                closeFromWindowSystem(box);
                break;
            }
        }));
    QVERIFY(!shownBox);
}

void AboutTest::opensAtItsFixedPlaceAndSize()
{
    QRect geometry;
    QSize minimum, maximum;
    Qt::WindowFlags flags;
    QVERIFY(showAndLook([&](QWidget &box) {
        geometry = box.geometry();
        minimum = box.minimumSize();
        maximum = box.maximumSize();
        flags = box.windowFlags();
    }));
    // 855 and 1230 twips from the screen's corner; 5970 x 4470 twips.
    const QPoint screenCorner = m_mainWindow.screen()->geometry().topLeft();
    // Twips turn into pixels at 15 per pixel: 855/15 = 57, 1230/15 = 82, 5970/15 = 398 and 4470/15
    // = 298.
    QCOMPARE(geometry, QRect(screenCorner + QPoint(57, 82), QSize(398, 298)));
    // Equal minimum and maximum sizes mean the user cannot resize the box.
    QCOMPARE(minimum, QSize(398, 298));
    QCOMPARE(maximum, QSize(398, 298));
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
}

void AboutTest::titleHasItsShadow()
{
    QVERIFY(showAndLook([](QWidget &box) {
        AutoSizeLabel *title = label(box, "lbl_Title");
        AutoSizeLabel *shadow = label(box, "lbl_Title_Shadow");
        QCOMPARE(title->text(), QString::fromUtf8(App::Title));
        QCOMPARE(shadow->text(), title->text());
        QCOMPARE(shadow->font(), title->font());
        QVERIFY(title->font().bold() && title->font().italic());
        QCOMPARE(title->palette().color(QPalette::WindowText), QColor(255, 255, 192));
        QCOMPARE(shadow->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        // 60 twips right and 45 twips down.
        QCOMPARE(shadow->geometry(), title->geometry().translated(4, 3));
        // Where both lie, the title is in front.
        QCOMPARE(box.childAt(shadow->geometry().center()), title);

        // The shadow follows the title whatever sets it.
        title->setCaption(QStringLiteral("Another, longer title"));
        // After setCaption the shadow still matches the title, still sits 60/15 = 4 px right and
        // 45/15 = 3 px down.
        QCOMPARE(shadow->text(), title->text());
        QCOMPARE(shadow->geometry(), title->geometry().translated(4, 3));
    }));
}

void AboutTest::labelsSizeThemselvesToTheirText()
{
    QVERIFY(showAndLook([](QWidget &box) {
        for (const char *name : {"lbl_Title", "lbl_Version", "lbl_Author", "lbl_Copyright"}) {
            AutoSizeLabel *text = label(box, name);
            const QPoint corner = text->pos();
            // Each label keeps its top-left corner and grows to its new size hint when its caption
            // gets longer.
            QCOMPARE(text->size(), text->sizeHint());
            const int width = text->width();
            text->setCaption(text->text() + QStringLiteral(" and more"));
            QCOMPARE(text->pos(), corner);
            QVERIFY2(text->width() > width, name);
            QCOMPARE(text->size(), text->sizeHint());
        }
    }));
}

void AboutTest::showsTheMainWindowsIcon()
{
    // Reads the icon at the moment it is called, so the second comparison expects the blue icon.
    const auto expected = [this] {
        return m_mainWindow.windowIcon().pixmap(32, 32).toImage().convertToFormat(
            QImage::Format_ARGB32);
    };
    QImage shown;
    QVERIFY(showAndLook([&](QWidget &box) { shown = iconImage(box); }));
    QCOMPARE(shown, expected());

    // Read again at every show.
    m_mainWindow.setWindowIcon(solidIcon(Qt::blue));
    m_mainWindow.setWindowTitle(QStringLiteral("My Statistics1 - Zelvano"));
    QVERIFY(showAndLook([&](QWidget &box) { shown = iconImage(box); }));
    QCOMPARE(shown, expected());
}

void AboutTest::screenReaderReadsNameAndTextsInOrder()
{
    QString name;
    QStringList texts;
    QVERIFY(showAndLook([&](QWidget &box) {
        // The box's accessible children are read in their own order, and the list must show the
        // title only once, with OK last.
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&box);
        name = window->text(QAccessible::Name);
        for (int i = 0; i < window->childCount(); ++i)
            texts << window->child(i)->text(QAccessible::Name);
    }));
    // The title once, without its shadow, and no unnamed decoration.
    QCOMPARE(name, QString::fromUtf8(App::Title));
    QCOMPARE(texts,
        QStringList({QString::fromUtf8(App::Title),
            QStringLiteral("Version %1.%2.%3").arg(App::Major).arg(App::Minor).arg(App::Revision),
            QStringLiteral("Written by ") + QString::fromUtf8(App::CompanyName),
            QString::fromUtf8(App::LegalCopyright), QStringLiteral("OK")}));
}

QTEST_MAIN(AboutTest)
#include "tst_about.moc"
