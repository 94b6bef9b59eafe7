<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Written by </source>
        <translation>Geschrieben von </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ChanceOfScore</name>
    <message>
        <source>No guesses since the number of cards was set to %1. Luck alone hits %2% of the time.</source>
        <translation>Keine Tipps, seit die Anzahl der Karten auf %1 gesetzt wurde. Der Zufall allein trifft in %2% der Fälle.</translation>
    </message>
    <message>
        <source>%1 hit</source>
        <translation>%1 Treffer</translation>
    </message>
    <message>
        <source>%1 hits</source>
        <translation>%1 Treffer</translation>
    </message>
    <message>
        <source>%1 guess</source>
        <translation>%1 Tipp</translation>
    </message>
    <message>
        <source>%1 guesses</source>
        <translation>%1 Tipps</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>weniger als %1</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>mehr als %1</translation>
    </message>
    <message>
        <source>Evidence of foresight: %1. That is strong evidence.</source>
        <translation>Beleg für Vorahnung: %1. Das ist ein starker Beleg.</translation>
    </message>
    <message>
        <source>Evidence of foresight: %1. Below 1, the score speaks more for luck alone than for foresight.</source>
        <translation>Beleg für Vorahnung: %1. Unter 1 spricht das Ergebnis mehr für den Zufall allein als für Vorahnung.</translation>
    </message>
    <message>
        <source>Evidence of foresight: %1.</source>
        <translation>Beleg für Vorahnung: %1.</translation>
    </message>
    <message>
        <source>Only if you had decided on %1 before you began: luck alone does this well or better fewer than 1 time in %2 (p &lt; %3).</source>
        <extracomment>%1 is &quot;30 guesses&quot;.</extracomment>
        <translation>Nur wenn Sie sich vor dem Beginn auf %1 festgelegt hatten: So gut oder besser ist der Zufall allein seltener als 1-mal in %2 (p &lt; %3).</translation>
    </message>
    <message>
        <source>Only if you had decided on %1 before you began: luck alone does this well or better %2 times in %3 (p = %4).</source>
        <extracomment>%1 is &quot;30 guesses&quot;.</extracomment>
        <translation>Nur wenn Sie sich vor dem Beginn auf %1 festgelegt hatten: So gut oder besser ist der Zufall allein %2-mal in %3 (p = %4).</translation>
    </message>
    <message>
        <source>Since the number of cards was set to %1: %2 in %3; luck alone averages %4.</source>
        <extracomment>%2 and %3 are &quot;12 hits&quot; and &quot;30 guesses&quot;; %4 is the number of hits luck averages.</extracomment>
        <translation>Seit die Anzahl der Karten auf %1 gesetzt wurde: %2 bei %3; der Zufall allein erreicht im Mittel %4.</translation>
    </message>
    <message>
        <source>Luck alone ever reaches %1 fewer than 1 time in %1, however long you play and whenever you stop.</source>
        <translation>Allein durch Zufall wird %1 seltener als 1-mal in %1 überhaupt erreicht, ganz gleich, wie lange Sie spielen und wann Sie aufhören.</translation>
    </message>
</context>
<context>
    <name>ChartDrawing</name>
    <message>
        <source>Guesses</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Hits above luck&apos;s average</source>
        <translation>Treffer über dem Mittel des Zufalls</translation>
    </message>
</context>
<context>
    <name>ChartSummary</name>
    <message>
        <source>No guesses to show yet.</source>
        <translation>Noch keine Tipps zum Zeigen.</translation>
    </message>
    <message>
        <source>%1 guess</source>
        <translation>%1 Tipp</translation>
    </message>
    <message>
        <source>%1 guesses</source>
        <translation>%1 Tipps</translation>
    </message>
    <message>
        <source>After %1 the line ends %2 hits above luck&apos;s average.</source>
        <extracomment>%1 is &quot;30 guesses&quot;; %2 a number of hits such as 2.5.</extracomment>
        <translation>Nach %1 endet die Linie %2 Treffer über dem Mittel des Zufalls.</translation>
    </message>
    <message>
        <source>After %1 the line ends %2 hits below luck&apos;s average.</source>
        <translation>Nach %1 endet die Linie %2 Treffer unter dem Mittel des Zufalls.</translation>
    </message>
    <message>
        <source>That is above the band luck alone stays within 95% of the time, which reaches %1 above.</source>
        <translation>Das liegt über dem Band, in dem der Zufall allein in 95% der Fälle bleibt; es reicht bis %1 darüber.</translation>
    </message>
    <message>
        <source>That is below the band luck alone stays within 95% of the time, which reaches %1 below.</source>
        <translation>Das liegt unter dem Band, in dem der Zufall allein in 95% der Fälle bleibt; es reicht bis %1 darunter.</translation>
    </message>
    <message>
        <source>That is inside the band luck alone stays within 95% of the time, from %1 below to %2 above.</source>
        <translation>Das liegt im Band, in dem der Zufall allein in 95% der Fälle bleibt, von %1 darunter bis %2 darüber.</translation>
    </message>
    <message>
        <source>Shaded: where luck alone stays 95% of the time. The number of cards changes along the way, so the band is the normal approximation with the variances of all guesses summed.</source>
        <translation>Schattiert: wo der Zufall allein in 95% der Fälle bleibt. Die Anzahl der Karten wechselt unterwegs, daher ist das Band die Normalnäherung mit den summierten Varianzen aller Tipps.</translation>
    </message>
    <message>
        <source>Shaded: where luck alone stays 95% of the time, from exact binomial quantiles.</source>
        <translation>Schattiert: wo der Zufall allein in 95% der Fälle bleibt, aus exakten Quantilen der Binomialverteilung.</translation>
    </message>
    <message>
        <source>All sittings ever played, taken together.</source>
        <translation>Alle je gespielten Sitzungen zusammengenommen.</translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>%1
File not found.
Check the file name and try again.</source>
        <translation>%1
Datei nicht gefunden.
Überprüfen Sie den Dateinamen und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>%1
The name is too long: this folder takes names of at most %2 bytes, and this one has %3.</source>
        <translation>%1
Der Name ist zu lang: Dieser Ordner nimmt Namen mit höchstens %2 Bytes an, und dieser hat %3.</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>My Statistics</source>
        <translation>Meine Statistik</translation>
    </message>
    <message>
        <source>The statistics of %1 are full: one document holds at most %2 guesses.
Save it, then continue in a new document (File, New).</source>
        <translation>Die Statistik von %1 ist voll: Ein Dokument fasst höchstens %2 Tipps.
Speichern Sie es und spielen Sie in einem neuen Dokument weiter (Datei, Neu).</translation>
    </message>
    <message>
        <source>You&apos;ve made changes to &quot;%1&quot;. Do you want to save them?</source>
        <translation>Sie haben „%1“ geändert. Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Together with the guesses already in the document it makes more than %1 records, the most one document can hold.</source>
        <translation>Zusammen mit den Tipps, die schon im Dokument sind, ergibt sie mehr als %1 Einträge; mehr kann ein Dokument nicht fassen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program since it was opened or saved here.</source>
        <translation>„%1“ wurde von einem anderen Programm geändert, seit die Datei hier geöffnet oder gespeichert wurde.</translation>
    </message>
    <message>
        <source>This window&apos;s new guesses cannot be added to it: %1

Do you want to overwrite it with this window&apos;s statistics?

Answer No to keep the file as it is; you can then save this window&apos;s statistics under another name.</source>
        <translation>Die neuen Tipps dieses Fensters können nicht an sie angefügt werden: %1

Möchten Sie sie mit der Statistik dieses Fensters überschreiben?

Antworten Sie mit Nein, um die Datei zu lassen, wie sie ist; Sie können die Statistik dieses Fensters dann unter einem anderen Namen speichern.</translation>
    </message>
    <message>
        <source>No: overwrite the file with this window&apos;s statistics; what the other program saved is no longer in the file.</source>
        <translation>Nein: die Datei mit der Statistik dieses Fensters überschreiben; was das andere Programm gespeichert hat, ist dann nicht mehr in der Datei.</translation>
    </message>
    <message>
        <source>Cancel: keep the file as it is; you can then save this window&apos;s statistics under another name.</source>
        <translation>Abbrechen: die Datei lassen, wie sie ist; Sie können die Statistik dieses Fensters dann unter einem anderen Namen speichern.</translation>
    </message>
    <message>
        <source>this window no longer holds the records it read from the file.</source>
        <translation>Dieses Fenster enthält die Einträge nicht mehr, die es aus der Datei gelesen hat.</translation>
    </message>
    <message>
        <source>together they would make more than %1 records, the most one document can hold.</source>
        <translation>Zusammen ergäben sie mehr als %1 Einträge; mehr kann ein Dokument nicht fassen.</translation>
    </message>
    <message>
        <source>Yes: add this window&apos;s new guesses to the file as it now stands, after its records; this window then shows them all.</source>
        <translation>Ja: die neuen Tipps dieses Fensters an die Datei, wie sie jetzt ist, hinter ihren Einträgen anfügen; dieses Fenster zeigt dann alle.</translation>
    </message>
    <message>
        <source>the file no longer begins with the records this window read.</source>
        <translation>Die Datei beginnt nicht mehr mit den Einträgen, die dieses Fenster gelesen hat.</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Cannot read file %1:
%2</source>
        <translation>Die Datei %1 kann nicht gelesen werden:
%2</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden:
%2</translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>The name holds bytes that are not valid in the file system&apos;s encoding.</source>
        <translation>Der Name enthält Bytes, die in der Kodierung des Dateisystems ungültig sind.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Sie ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The volume may not take these characters in file names: %1</source>
        <translation>Der Datenträger nimmt diese Zeichen in Dateinamen möglicherweise nicht an: %1</translation>
    </message>
</context>
<context>
    <name>Filename</name>
    <message>
        <source>Save File As</source>
        <translation>Datei speichern unter</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Zelvano files|*.zelv|All files|*.*</source>
        <translation>Zelvano-Dateien|*.zelv|Alle Dateien|*.*</translation>
    </message>
</context>
<context>
    <name>Frame</name>
    <message>
        <source>Card %1</source>
        <translation>Karte %1</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Züge:</translation>
    </message>
    <message>
        <source>Hits:</source>
        <translation>Treffer:</translation>
    </message>
    <message>
        <source>Percentage:</source>
        <translation>Trefferquote:</translation>
    </message>
    <message>
        <source>Expected:</source>
        <translation>Erwartet:</translation>
    </message>
    <message>
        <source>Hits out of tries</source>
        <translation>Treffer von Zügen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As..</source>
        <translation>Speichern &amp;unter..</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Number of Cards...</source>
        <translation>&amp;Anzahl der Karten...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>A&amp;nleitung</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>Increase your precognitive ability with practice! Click on the card you THINK will have the green ring. If you are right the computer will beep and you will score a hit. Research shows that hours spent TRYING to guess the future actually increases a person&apos;s ability to do so...but you KNEW I was going to say that, didn&apos;t you?</source>
        <translation>Steigern Sie Ihre Vorahnung durch Übung! Klicken Sie auf die Karte, von der Sie GLAUBEN, dass sie den grünen Ring trägt. Liegen Sie richtig, piept der Computer und Sie erzielen einen Treffer. Die Forschung zeigt, dass Stunden, in denen man VERSUCHT, die Zukunft zu erraten, diese Fähigkeit tatsächlich steigern... aber Sie WUSSTEN ja, dass ich das sagen würde, nicht wahr?</translation>
    </message>
    <message>
        <source>Hit. %1 of %2, %3</source>
        <translation>Treffer. %1 von %2, %3</translation>
    </message>
    <message>
        <source>Miss. %1 of %2, %3</source>
        <translation>Daneben. %1 von %2, %3</translation>
    </message>
    <message>
        <source>Card %1. Press %1 to guess it.</source>
        <translation>Karte %1. Drücken Sie %1, um auf sie zu tippen.</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d. MMMM yyyy</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>%1 was never saved, so its guesses come back in a new untitled document.</source>
        <translation>%1 wurde nie gespeichert, daher kommen die Tipps in einem neuen, unbenannten Dokument zurück.</translation>
    </message>
    <message>
        <source>%1 no longer exists, so the guesses come back in a new untitled document.</source>
        <translation>%1 gibt es nicht mehr, daher kommen die Tipps in einem neuen, unbenannten Dokument zurück.</translation>
    </message>
    <message>
        <source>%1 was changed since, so the guesses come back in a new untitled document and the file stays as it is.</source>
        <translation>%1 wurde seitdem geändert, daher kommen die Tipps in einem neuen, unbenannten Dokument zurück, und die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>%1 could not be read, so the guesses come back in a new untitled document.</source>
        <translation>%1 konnte nicht gelesen werden, daher kommen die Tipps in einem neuen, unbenannten Dokument zurück.</translation>
    </message>
    <message>
        <source>Zelvano closed on %1 at %2 before %3 guess was saved (%4).</source>
        <translation>Zelvano wurde am %1 um %2 beendet, bevor %3 Tipp gespeichert war (%4).</translation>
    </message>
    <message>
        <source>Zelvano closed on %1 at %2 before %3 guesses were saved (%4).</source>
        <translation>Zelvano wurde am %1 um %2 beendet, bevor %3 Tipps gespeichert waren (%4).</translation>
    </message>
    <message>
        <source>Discard the %1 unsaved guess? It will not be offered again; the history of play keeps it, marked as discarded.</source>
        <translation>Den %1 nicht gespeicherten Tipp verwerfen? Er wird nicht wieder angeboten; der Spielverlauf behält ihn, als verworfen markiert.</translation>
    </message>
    <message>
        <source>Discard the %1 unsaved guesses? They will not be offered again; the history of play keeps them, marked as discarded.</source>
        <translation>Die %1 nicht gespeicherten Tipps verwerfen? Sie werden nicht wieder angeboten; der Spielverlauf behält sie, als verworfen markiert.</translation>
    </message>
    <message>
        <source>P&amp;rogress...</source>
        <translation>Fo&amp;rtschritt...</translation>
    </message>
    <message>
        <source>The history of play is not kept in this run, so there is no progress to show.</source>
        <translation>Der Spielverlauf wird bei diesem Programmstart nicht geführt, daher gibt es keinen Fortschritt zu zeigen.</translation>
    </message>
</context>
<context>
    <name>Habits</name>
    <message>
        <source>You choose card %1 in %2% of your guesses with %3 cards.</source>
        <extracomment>%2 is a whole percentage, %3 the number of cards.</extracomment>
        <translation>Sie wählen Karte %1 in %2% Ihrer Tipps mit %3 Karten.</translation>
    </message>
</context>
<context>
    <name>HabitsTableModel</name>
    <message>
        <source>%1%</source>
        <extracomment>A whole percentage, as in &quot;41%&quot;.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>Gewählt</translation>
    </message>
    <message>
        <source>Chosen, share</source>
        <translation>Gewählt, Anteil</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Target, share</source>
        <translation>Ziel, Anteil</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The SQLite driver of Qt is not installed.</source>
        <translation>Der SQLite-Treiber von Qt ist nicht installiert.</translation>
    </message>
    <message>
        <source>It is not a history of play of this program.</source>
        <translation>Sie ist kein Spielverlauf dieses Programms.</translation>
    </message>
    <message>
        <source>It was written by another version of this program.</source>
        <translation>Sie wurde von einer anderen Version dieses Programms geschrieben.</translation>
    </message>
    <message>
        <source>Its journal cannot be kept beside it.</source>
        <translation>Ihr Journal kann nicht neben ihr angelegt werden.</translation>
    </message>
    <message>
        <source>It cannot be read (%1), and it cannot be moved aside: %2</source>
        <translation>Sie kann nicht gelesen werden (%1) und nicht beiseitegelegt werden: %2</translation>
    </message>
    <message>
        <source>Its lock file %1 cannot be made.</source>
        <translation>Ihre Sperrdatei %1 kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>InfoOptions</name>
    <message>
        <source>Usage: zelvano [FILE]
       zelvano --help | -h | --version

Zelvano trains your foresight with a card-guessing game.
Everything after the program&apos;s name is one statistics file (.zelv) to open,
blanks included; a file called --help opens as ./--help.

  -h, --help   print this help and exit
  --version    print the name and version and exit
</source>
        <translation>Aufruf: zelvano [DATEI]
        zelvano --help | -h | --version

Zelvano trainiert Ihre Vorahnung mit einem Kartenratespiel.
Alles nach dem Programmnamen ist eine Statistikdatei (.zelv), die geöffnet wird,
Leerzeichen eingeschlossen; eine Datei namens --help öffnet man als ./--help.

  -h, --help   diese Hilfe zeigen und beenden
  --version    Namen und Version zeigen und beenden
</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
</context>
<context>
    <name>NumberOfCards</name>
    <message>
        <source>Choose Number of Cards</source>
        <translation>Anzahl der Karten wählen</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>On each try, the odds of picking the right card by random chance:</source>
        <translation>Bei jedem Versuch die Chance, die richtige Karte zufällig zu treffen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 cards: %2 chance per try</source>
        <translation>%1 Karten: %2 Chance pro Zug</translation>
    </message>
</context>
<context>
    <name>PlayRecorder</name>
    <message>
        <source>The history of play cannot be kept in %1:
%2

Play goes on. Your guesses are kept only when you save.</source>
        <translation>Der Spielverlauf kann nicht in %1 geführt werden:
%2

Das Spiel geht weiter. Ihre Tipps bleiben nur erhalten, wenn Sie speichern.</translation>
    </message>
    <message>
        <source>The history of play in %1 could not be read:
%2

It was moved to %3, where it is kept as it was, and a new history was started.</source>
        <translation>Der Spielverlauf in %1 konnte nicht gelesen werden:
%2

Er wurde nach %3 verschoben, wo er unverändert aufbewahrt wird, und ein neuer Spielverlauf wurde begonnen.</translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <source>Progress against luck</source>
        <translation>Fortschritt gegen den Zufall</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Zeigen:</translation>
    </message>
    <message>
        <source>Every guess</source>
        <translation>Alle Tipps</translation>
    </message>
    <message>
        <source>This document</source>
        <translation>Dieses Dokument</translation>
    </message>
    <message>
        <source>This sitting</source>
        <translation>Diese Sitzung</translation>
    </message>
    <message>
        <source>Chart &amp;data</source>
        <translation>&amp;Daten des Diagramms</translation>
    </message>
    <message>
        <source>&amp;Habits</source>
        <translation>&amp;Gewohnheiten</translation>
    </message>
    <message>
        <source>S&amp;ittings</source>
        <translation>S&amp;itzungen</translation>
    </message>
    <message>
        <source>Chart data</source>
        <translation>Daten des Diagramms</translation>
    </message>
    <message>
        <source>Habits</source>
        <translation>Gewohnheiten</translation>
    </message>
    <message>
        <source>Sittings</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>Evidence of all sittings</source>
        <translation>Beleg aller Sitzungen</translation>
    </message>
    <message>
        <source>Export &amp;Chart...</source>
        <translation>Diagramm e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Export &amp;Guesses...</source>
        <translation>&amp;Tipps exportieren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Export Chart</source>
        <translation>Diagramm exportieren</translation>
    </message>
    <message>
        <source>PNG pictures|*.png|SVG pictures|*.svg</source>
        <translation>PNG-Bilder|*.png|SVG-Bilder|*.svg</translation>
    </message>
    <message>
        <source>Export Guesses</source>
        <translation>Tipps exportieren</translation>
    </message>
    <message>
        <source>CSV files|*.csv|All files|*.*</source>
        <translation>CSV-Dateien|*.csv|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>No choice of a card stands far outside chance.</source>
        <translation>Keine Wahl einer Karte liegt weit außerhalb des Zufalls.</translation>
    </message>
</context>
<context>
    <name>SeriesTableModel</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Hits above luck&apos;s average</source>
        <translation>Treffer über dem Mittel des Zufalls</translation>
    </message>
    <message>
        <source>Luck&apos;s band from</source>
        <translation>Band des Zufalls von</translation>
    </message>
    <message>
        <source>Luck&apos;s band to</source>
        <translation>Band des Zufalls bis</translation>
    </message>
    <message>
        <source>Sitting begins</source>
        <translation>Sitzung beginnt</translation>
    </message>
</context>
<context>
    <name>SittingsTableModel</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Guesses</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Evidence of foresight</source>
        <translation>Beleg für Vorahnung</translation>
    </message>
</context>
<context>
    <name>StatisticsFile</name>
    <message>
        <source>the line is empty</source>
        <translation>die Zeile ist leer</translation>
    </message>
    <message>
        <source>a line ends in CR alone instead of CR LF</source>
        <translation>eine Zeile endet mit CR allein statt mit CR LF</translation>
    </message>
    <message>
        <source>a guess and a target separated by a comma are expected</source>
        <translation>erwartet werden ein Tipp und ein Ziel, getrennt durch ein Komma</translation>
    </message>
    <message>
        <source>there are more than two numbers</source>
        <translation>es sind mehr als zwei Zahlen</translation>
    </message>
    <message>
        <source>The file holds more than %1 records, the most one document can hold.</source>
        <translation>Die Datei enthält mehr als %1 Einträge; mehr kann ein Dokument nicht fassen.</translation>
    </message>
    <message>
        <source>The file is too large to be a statistics file.</source>
        <translation>Die Datei ist zu groß für eine Statistikdatei.</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Zeile %1: %2.</translation>
    </message>
    <message>
        <source>a number is missing</source>
        <translation>eine Zahl fehlt</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 is outside the range -32768 to 32767</source>
        <translation>%1 liegt außerhalb des Bereichs -32768 bis 32767</translation>
    </message>
    <message>
        <source>The file is in UTF-16; statistics files are plain ASCII text.</source>
        <translation>Die Datei ist in UTF-16 kodiert; Statistikdateien sind reiner ASCII-Text.</translation>
    </message>
    <message>
        <source>Only %1 of its %2 bytes could be read; it was changed while it was being read.</source>
        <translation>Nur %1 ihrer %2 Bytes konnten gelesen werden; sie wurde geändert, während sie gelesen wurde.</translation>
    </message>
    <message>
        <source>It grew while it was being read.</source>
        <translation>Sie ist gewachsen, während sie gelesen wurde.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>It changed while it was being saved.</source>
        <translation>Sie wurde verändert, während sie gespeichert wurde.</translation>
    </message>
    <message>
        <source>No copy of its old content could be kept while it is written: %1
The file is left as it was.</source>
        <translation>Während des Schreibens konnte keine Kopie ihres alten Inhalts aufbewahrt werden: %1
Die Datei bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>The file still holds its old records.</source>
        <translation>Die Datei enthält weiterhin ihre alten Einträge.</translation>
    </message>
    <message>
        <source>The file may hold part of the new records. Its old records are kept in %1 and are put back when the file is next opened or saved.</source>
        <translation>Die Datei enthält möglicherweise einen Teil der neuen Einträge. Ihre alten Einträge sind in %1 aufbewahrt und werden zurückgeschrieben, wenn die Datei das nächste Mal geöffnet oder gespeichert wird.</translation>
    </message>
    <message>
        <source>An earlier save into it was cut off, and its old records cannot be put back from %1: %2</source>
        <translation>Ein früheres Speichern in diese Datei wurde abgebrochen, und ihre alten Einträge können nicht aus %1 zurückgeschrieben werden: %2</translation>
    </message>
    <message>
        <source>The file is left as it was.</source>
        <translation>Die Datei bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>The file is in UTF-32; statistics files are plain ASCII text.</source>
        <translation>Die Datei ist in UTF-32 kodiert; Statistikdateien sind reiner ASCII-Text.</translation>
    </message>
</context>
</TS>
