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
        <source>Since the number of cards was set to %1: %2 in %3; luck alone averages %4. Luck alone does this well or better fewer than 1 time in %5 (p &lt; %6).</source>
        <extracomment>%2 and %3 are &quot;12 hits&quot; and &quot;30 guesses&quot;; %4 is the number of hits luck averages.</extracomment>
        <translation>Seit die Anzahl der Karten auf %1 gesetzt wurde: %2 bei %3; der Zufall allein erreicht im Mittel %4. So gut oder besser ist der Zufall allein seltener als 1-mal in %5 (p &lt; %6).</translation>
    </message>
    <message>
        <source>Since the number of cards was set to %1: %2 in %3; luck alone averages %4. Luck alone does this well or better %5 times in %6 (p = %7).</source>
        <extracomment>%2 and %3 are &quot;12 hits&quot; and &quot;30 guesses&quot;; %4 is the number of hits luck averages.</extracomment>
        <translation>Seit die Anzahl der Karten auf %1 gesetzt wurde: %2 bei %3; der Zufall allein erreicht im Mittel %4. So gut oder besser ist der Zufall allein %5-mal in %6 (p = %7).</translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>No file was chosen.</source>
        <translation>Es wurde keine Datei gewählt.</translation>
    </message>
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
        <source>&quot;%1&quot; was changed by another program since it was opened or saved here. Do you want to overwrite it with this window&apos;s statistics?

Answer No to keep the file as it is; you can then save this window&apos;s statistics under another name.</source>
        <translation>„%1“ wurde von einem anderen Programm geändert, seit die Datei hier geöffnet oder gespeichert wurde. Möchten Sie sie mit der Statistik dieses Fensters überschreiben?

Antworten Sie mit Nein, um die Datei zu lassen, wie sie ist; Sie können die Statistik dieses Fensters dann unter einem anderen Namen speichern.</translation>
    </message>
    <message>
        <source>Together with the guesses already in the document it makes more than %1 records, the most one document can hold.</source>
        <translation>Zusammen mit den Tipps, die schon im Dokument sind, ergibt sie mehr als %1 Einträge; mehr kann ein Dokument nicht fassen.</translation>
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
        <source>The file dialog is not available.</source>
        <translation>Der Dateidialog ist nicht verfügbar.</translation>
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
        <source>Increase your precognitive ability with practice! Click on the card you THINK will have the blue oval. If you are right the computer will beep and you will score a hit. Research shows that hours spent TRYING to guess the future actually increases a person&apos;s ability to do so...but you KNEW I was going to say that, didn&apos;t you?</source>
        <translation>Steigern Sie Ihre Vorahnung durch Übung! Klicken Sie auf die Karte, von der Sie GLAUBEN, dass sie das blaue Oval trägt. Liegen Sie richtig, piept der Computer und Sie erzielen einen Treffer. Die Forschung zeigt, dass Stunden, in denen man VERSUCHT, die Zukunft zu erraten, diese Fähigkeit tatsächlich steigern... aber Sie WUSSTEN ja, dass ich das sagen würde, nicht wahr?</translation>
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
        <translation>%1 wurde nie gespeichert, daher kommen die Versuche in einem neuen, unbenannten Dokument zurück.</translation>
    </message>
    <message>
        <source>%1 no longer exists, so the guesses come back in a new untitled document.</source>
        <translation>%1 gibt es nicht mehr, daher kommen die Versuche in einem neuen, unbenannten Dokument zurück.</translation>
    </message>
    <message>
        <source>%1 was changed since, so the guesses come back in a new untitled document and the file stays as it is.</source>
        <translation>%1 wurde seitdem geändert, daher kommen die Versuche in einem neuen, unbenannten Dokument zurück, und die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>%1 could not be read, so the guesses come back in a new untitled document.</source>
        <translation>%1 konnte nicht gelesen werden, daher kommen die Versuche in einem neuen, unbenannten Dokument zurück.</translation>
    </message>
    <message>
        <source>Zelvano closed on %1 at %2 before %3 guess was saved (%4).</source>
        <translation>Zelvano wurde am %1 um %2 beendet, bevor %3 Versuch gespeichert war (%4).</translation>
    </message>
    <message>
        <source>Zelvano closed on %1 at %2 before %3 guesses were saved (%4).</source>
        <translation>Zelvano wurde am %1 um %2 beendet, bevor %3 Versuche gespeichert waren (%4).</translation>
    </message>
    <message>
        <source>Discard the %1 unsaved guess? It will not be offered again; the history of play keeps it, marked as discarded.</source>
        <translation>Den %1 nicht gespeicherten Versuch verwerfen? Er wird nicht wieder angeboten; der Spielverlauf behält ihn, als verworfen markiert.</translation>
    </message>
    <message>
        <source>Discard the %1 unsaved guesses? They will not be offered again; the history of play keeps them, marked as discarded.</source>
        <translation>Die %1 nicht gespeicherten Versuche verwerfen? Sie werden nicht wieder angeboten; der Spielverlauf behält sie, als verworfen markiert.</translation>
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

Das Spiel geht weiter. Ihre Versuche bleiben nur erhalten, wenn Sie speichern.</translation>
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
        <source>It is not a regular file.</source>
        <translation>Sie ist keine gewöhnliche Datei.</translation>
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
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>The status bar has no panel %1.</source>
        <translation>Die Statusleiste hat kein Feld %1.</translation>
    </message>
</context>
</TS>
