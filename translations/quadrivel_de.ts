<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr">
<context>
    <name>Choices</name>
    <message>
        <source>rectangles=%1 est ignoré : il faut une liste de rectangles parmi 12, 15, 16 et 20, comme 12,16. Les quatre rectangles sont utilisés.</source>
        <extracomment>A setting ignored; %1 the value as it was written. The setting&apos;s name, &quot;rectangles&quot;, stays as it is in every language.</extracomment>
        <translation>rectangles=%1 wird ignoriert: Erwartet wird eine Liste von Rechtecken aus 12, 15, 16 und 20, etwa 12,16. Alle vier Rechtecke werden verwendet.</translation>
    </message>
    <message>
        <source>denominators=%1 est ignoré : il faut une liste de dénominateurs, comme 2,4. Tous ceux des rectangles utilisés le sont.</source>
        <extracomment>A setting ignored; %1 the value as it was written. The setting&apos;s name, &quot;denominators&quot;, stays as it is in every language.</extracomment>
        <translation>denominators=%1 wird ignoriert: Erwartet wird eine Liste von Nennern, etwa 2,4. Alle Nenner der verwendeten Rechtecke werden verwendet.</translation>
    </message>
    <message>
        <source>denominators=%1 est ignoré : aucun des rectangles %2 ne se partage ainsi ; ils permettent %3. Tous ceux-là sont utilisés.</source>
        <extracomment>A setting ignored; %1 the denominators that no chosen rectangle allows (&quot;7&quot; or &quot;7,9&quot;), %2 the rectangles used (&quot;12,16&quot;), %3 the denominators they allow.</extracomment>
        <translation>denominators=%1 wird ignoriert: Keines der Rechtecke %2 lässt sich so teilen; sie erlauben %3. Alle diese werden verwendet.</translation>
    </message>
    <message>
        <source>questions=%1 est ignoré : il faut un nombre de 1 à 20. La série a 10 questions.</source>
        <extracomment>A setting ignored; %1 the value as it was written. The setting&apos;s name, &quot;questions&quot;, stays as it is in every language.</extracomment>
        <translation>questions=%1 wird ignoriert: Erwartet wird eine Zahl von 1 bis 20. Die Serie hat 10 Aufgaben.</translation>
    </message>
    <message>
        <source>pot=%1 est ignoré : il faut 0 (sans le pot de peinture) ou 1 (avec). Le pot de peinture est affiché.</source>
        <extracomment>A setting ignored; %1 the value as it was written. The setting&apos;s name, &quot;pot&quot;, stays as it is in every language.</extracomment>
        <translation>pot=%1 wird ignoriert: Erwartet wird 0 (ohne Farbtopf) oder 1 (mit). Der Farbtopf wird angezeigt.</translation>
    </message>
    <message>
        <source>Rectangles</source>
        <extracomment>The setting of which rectangles a series uses, as a title.</extracomment>
        <translation>Rechtecke</translation>
        <extra-admx>rectangles</extra-admx>
    </message>
    <message>
        <source>Les rectangles des questions : 12, 15, 16 ou 20 cases, séparés par des virgules, par exemple 12,16. Sans ce choix, les quatre.</source>
        <translation>Die Rechtecke der Aufgaben: 12, 15, 16 oder 20 Kästchen, durch Kommas getrennt, zum Beispiel 12,16. Ohne diese Wahl alle vier.</translation>
        <extra-admx>rectangles_help</extra-admx>
    </message>
    <message>
        <source>Dénominateurs</source>
        <extracomment>The setting of which denominators the fractions have, as a title.</extracomment>
        <translation>Nenner</translation>
        <extra-admx>denominators</extra-admx>
    </message>
    <message>
        <source>Les dénominateurs des fractions, parmi ceux que les rectangles choisis permettent (12 cases : 2, 3, 4, 6, 12 ; 15 : 3, 5, 15 ; 16 : 2, 4, 8, 16 ; 20 : 2, 4, 5, 10, 20), séparés par des virgules, par exemple 2,4. Sans ce choix, tous ceux des rectangles.</source>
        <translation>Die Nenner der Brüche, unter denen, die die gewählten Rechtecke erlauben (12 Kästchen: 2, 3, 4, 6, 12; 15: 3, 5, 15; 16: 2, 4, 8, 16; 20: 2, 4, 5, 10, 20), durch Kommas getrennt, zum Beispiel 2,4. Ohne diese Wahl alle der Rechtecke.</translation>
        <extra-admx>denominators_help</extra-admx>
    </message>
    <message>
        <source>Nombre de questions</source>
        <extracomment>The setting of how many questions a series has, as a title.</extracomment>
        <translation>Anzahl der Aufgaben</translation>
        <extra-admx>questions</extra-admx>
    </message>
    <message>
        <source>De 1 à 20 questions par série ; le score est donné sur le double. Sans ce choix, 10 questions et un score sur 20.</source>
        <translation>1 bis 20 Aufgaben pro Serie; die Punktzahl geht bis zum Doppelten. Ohne diese Wahl 10 Aufgaben und 20 Punkte.</translation>
        <extra-admx>questions_help</extra-admx>
    </message>
    <message>
        <source>Pot de peinture</source>
        <extracomment>The setting of whether the paint pot shows, as a title.</extracomment>
        <translation>Farbtopf</translation>
        <extra-admx>pot</extra-admx>
    </message>
    <message>
        <source>Le pot de peinture colorie tout le rectangle d&apos;un coup. Sans lui, l&apos;enfant colorie les cases une à une, et les compte.</source>
        <extracomment>Beside a check box on the teacher&apos;s page.</extracomment>
        <translation>Der Farbtopf färbt das ganze Rechteck auf einmal. Ohne ihn färbt das Kind die Kästchen einzeln und zählt sie.</translation>
        <extra-admx>pot_help</extra-admx>
    </message>
    <message>
        <source>Activée : le pot de peinture est affiché ; il colorie tout le rectangle d&apos;un coup. Désactivée : il n&apos;est pas affiché, et l&apos;enfant colorie les cases une à une. Non configurée : il est affiché.</source>
        <extracomment>The explanation of the Windows policy &quot;Pot de peinture&quot;, which can be enabled, disabled or left unset (&quot;Activée&quot;, &quot;Désactivée&quot;, &quot;Non configurée&quot;: use Windows&apos; own words in the language).</extracomment>
        <translation>Aktiviert: Der Farbtopf wird angezeigt; er färbt das ganze Rechteck auf einmal. Deaktiviert: Er wird nicht angezeigt, und das Kind färbt die Kästchen einzeln. Nicht konfiguriert: Er wird angezeigt.</translation>
        <extra-admx>pot_policy</extra-admx>
    </message>
    <message>
        <source>%1… (%2 caractères)</source>
        <extracomment>A value too long to be shown whole: %1 its first 40 characters, %2 how many it has.</extracomment>
        <translation>%1… (%2 Zeichen)</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un fichier : les réglages qu&apos;il devrait donner sont laissés de côté, sans le lire.</source>
        <extracomment>%1 where the program looks for its settings file, which is a pipe, a device or a folder there.</extracomment>
        <translation>%1 ist keine Datei: Die Einstellungen, die sie enthalten sollte, werden übergangen, ohne sie zu lesen.</translation>
    </message>
    <message>
        <source>series=%1 est ignoré : il faut un nombre de 1 à 9999. Chaque série est tirée au hasard.</source>
        <extracomment>A setting ignored; %1 the value as it was written. The setting&apos;s name, &quot;series&quot;, stays as it is in every language.</extracomment>
        <translation>series=%1 wird ignoriert: Erwartet wird eine Zahl von 1 bis 9999. Jede Serie wird zufällig gezogen.</translation>
    </message>
    <message>
        <source>Série de la classe</source>
        <extracomment>The setting of a series number that gives every pupil the same questions, as a title.</extracomment>
        <translation>Serie der Klasse</translation>
        <extra-admx>series</extra-admx>
    </message>
    <message>
        <source>Un numéro de 1 à 9999 : tous les élèves qui ont le même numéro ont les mêmes questions, dans le même ordre, sur la page comme dans le programme, et la classe peut les corriger ensemble. Sans ce choix, chaque série est tirée au hasard.</source>
        <translation>Eine Nummer von 1 bis 9999: Alle Schülerinnen und Schüler mit derselben Nummer bekommen dieselben Aufgaben in derselben Reihenfolge, auf der Webseite wie im Programm, und die Klasse kann sie gemeinsam korrigieren. Ohne diese Wahl wird jede Serie zufällig gezogen.</translation>
        <extra-admx>series_help</extra-admx>
    </message>
    <message>
        <source>voice=%1 est ignoré : il faut 0 (sans lecture à voix haute) ou 1 (avec). Rien n&apos;est lu à voix haute.</source>
        <extracomment>A setting ignored; %1 the value as it was written. The setting&apos;s name, &quot;voice&quot;, stays as it is in every language.</extracomment>
        <translation>voice=%1 wird ignoriert: Erwartet wird 0 (ohne Vorlesen) oder 1 (mit). Nichts wird vorgelesen.</translation>
    </message>
    <message>
        <source>Lecture à voix haute</source>
        <extracomment>The setting of whether the question and the messages are read aloud, as a title.</extracomment>
        <translation>Vorlesen</translation>
        <extra-admx>voice</extra-admx>
    </message>
    <message>
        <source>Pour l&apos;enfant qui lit encore difficilement : chaque question, « Bonne réponse ! » et les messages sont lus à voix haute par une voix de l&apos;appareil, dans la langue de l&apos;exercice, et un bouton fait réentendre la question. Sans voix de cette langue sur l&apos;appareil, rien n&apos;est lu et le bouton n&apos;est pas affiché.</source>
        <extracomment>Beside a check box on the teacher&apos;s page.</extracomment>
        <translation>Für das Kind, dem das Lesen noch schwerfällt: Jede Frage, „Richtig!“ und die Meldungen werden von einer Stimme des Geräts in der Sprache der Übung vorgelesen, und eine Taste liest die Frage noch einmal vor. Hat das Gerät keine Stimme dieser Sprache, wird nichts vorgelesen und die Taste nicht angezeigt.</translation>
        <extra-admx>voice_help</extra-admx>
    </message>
    <message>
        <source>Activée : chaque question, « Bonne réponse ! » et les messages sont lus à voix haute par une voix de l&apos;ordinateur, dans la langue du programme, et un bouton fait réentendre la question ; sans voix de cette langue, rien n&apos;est lu. Quand un lecteur d&apos;écran est actif, le programme ne lit rien de lui-même. Désactivée ou non configurée : rien n&apos;est lu.</source>
        <extracomment>The explanation of the Windows policy &quot;Lecture à voix haute&quot;, which can be enabled, disabled or left unset (&quot;Activée&quot;, &quot;Désactivée&quot;, &quot;Non configurée&quot;: use Windows&apos; own words in the language).</extracomment>
        <translation>Aktiviert: Jede Frage, „Richtig!“ und die Meldungen werden von einer Stimme des Computers in der Sprache des Programms vorgelesen, und eine Taste liest die Frage noch einmal vor; ohne Stimme dieser Sprache wird nichts vorgelesen. Solange ein Bildschirmleseprogramm aktiv ist, liest das Programm von sich aus nichts vor. Deaktiviert oder Nicht konfiguriert: Nichts wird vorgelesen.</translation>
        <extra-admx>voice_policy</extra-admx>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Coloriez            du rectangle (clique sur une case pour la colorier ou la décolorer)</source>
        <extracomment>On screen, with the stacked fraction drawn in the gap of spaces, which must hold the fraction and two spaces each side; the fraction moves to the gap&apos;s middle when it is not there already (tst_translatedwindow measures it). The whole line must fit in 596 pixels.</extracomment>
        <translation>Färbe              des Rechtecks (ein Klick färbt ein Kästchen oder löscht die Farbe)</translation>
    </message>
    <message>
        <source>Coloriez %1 du rectangle de %2 cases, clique sur une case pour la colorier ou la décolorer.</source>
        <extracomment>The instruction as a screen reader reads it: %1 the fraction in words, %2 the number of cells. A comma for the brackets, which a screen reader would name.</extracomment>
        <translation>Färbe %1 des Rechtecks mit %2 Kästchen, ein Klick färbt ein Kästchen oder löscht die Farbe.</translation>
    </message>
    <message>
        <source>Coloriez %1 du rectangle de %2 cases.</source>
        <extracomment>The question, said as it appears: %1 the fraction in words, %2 the number of cells.</extracomment>
        <translation>Färbe %1 des Rechtecks mit %2 Kästchen.</translation>
    </message>
    <message>
        <source>Ligne %1, colonne %2</source>
        <extracomment>A cell as a screen reader names it: %1 its row, %2 its column.</extracomment>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>aucune case coloriée sur %1</source>
        <extracomment>%1 the number of cells of the rectangle.</extracomment>
        <translation>keines von %1 Kästchen gefärbt</translation>
    </message>
    <message>
        <source>1 case coloriée sur %1</source>
        <extracomment>One cell; %1 the number of cells of the rectangle. Write the one in words where a screen reader would read the digit wrong before the noun (&quot;una casilla&quot;).</extracomment>
        <translation>1 von %1 Kästchen gefärbt</translation>
    </message>
    <message numerus="yes">
        <source>%n cases coloriées sur %1</source>
        <extracomment>Two cells or more; %1 the number of cells of the rectangle.</extracomment>
        <translation>
            <numerusform>%n von %1 Kästchen gefärbt</numerusform>
            <numerusform>%n von %1 Kästchen gefärbt</numerusform>
        </translation>
    </message>
    <message>
        <source>Tout le rectangle est colorié, %1.</source>
        <extracomment>What the paint pot did; %1 says how many cells are coloured (&quot;12 cases coloriées sur 12&quot;).</extracomment>
        <translation>Das ganze Rechteck ist gefärbt, %1.</translation>
    </message>
</context>
<context>
    <name>Fraction</name>
    <message>
        <source>zéro</source>
        <translation>null</translation>
    </message>
    <message>
        <source>un</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>deux</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>trois</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>quatre</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>cinq</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>sept</source>
        <translation>sieben</translation>
    </message>
    <message>
        <source>huit</source>
        <translation>acht</translation>
    </message>
    <message>
        <source>neuf</source>
        <translation>neun</translation>
    </message>
    <message>
        <source>dix</source>
        <translation>zehn</translation>
    </message>
    <message>
        <source>onze</source>
        <translation>elf</translation>
    </message>
    <message>
        <source>douze</source>
        <translation>zwölf</translation>
    </message>
    <message>
        <source>treize</source>
        <translation>dreizehn</translation>
    </message>
    <message>
        <source>quatorze</source>
        <translation>vierzehn</translation>
    </message>
    <message>
        <source>quinze</source>
        <translation>fünfzehn</translation>
    </message>
    <message>
        <source>seize</source>
        <translation>sechzehn</translation>
    </message>
    <message>
        <source>dix-sept</source>
        <translation>siebzehn</translation>
    </message>
    <message>
        <source>dix-huit</source>
        <translation>achtzehn</translation>
    </message>
    <message>
        <source>dix-neuf</source>
        <translation>neunzehn</translation>
    </message>
    <message>
        <source>vingt</source>
        <translation>zwanzig</translation>
    </message>
    <message numerus="yes">
        <source>demi</source>
        <translation>
            <numerusform>Halbes</numerusform>
            <numerusform>Halbe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tiers</source>
        <translation>
            <numerusform>Drittel</numerusform>
            <numerusform>Drittel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>quart</source>
        <translation>
            <numerusform>Viertel</numerusform>
            <numerusform>Viertel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cinquième</source>
        <translation>
            <numerusform>Fünftel</numerusform>
            <numerusform>Fünftel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sixième</source>
        <translation>
            <numerusform>Sechstel</numerusform>
            <numerusform>Sechstel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>septième</source>
        <translation>
            <numerusform>Siebtel</numerusform>
            <numerusform>Siebtel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>huitième</source>
        <translation>
            <numerusform>Achtel</numerusform>
            <numerusform>Achtel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>neuvième</source>
        <translation>
            <numerusform>Neuntel</numerusform>
            <numerusform>Neuntel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dixième</source>
        <translation>
            <numerusform>Zehntel</numerusform>
            <numerusform>Zehntel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>onzième</source>
        <translation>
            <numerusform>Elftel</numerusform>
            <numerusform>Elftel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>douzième</source>
        <translation>
            <numerusform>Zwölftel</numerusform>
            <numerusform>Zwölftel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>treizième</source>
        <translation>
            <numerusform>Dreizehntel</numerusform>
            <numerusform>Dreizehntel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>quatorzième</source>
        <translation>
            <numerusform>Vierzehntel</numerusform>
            <numerusform>Vierzehntel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>quinzième</source>
        <translation>
            <numerusform>Fünfzehntel</numerusform>
            <numerusform>Fünfzehntel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>seizième</source>
        <translation>
            <numerusform>Sechzehntel</numerusform>
            <numerusform>Sechzehntel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dix-septième</source>
        <translation>
            <numerusform>Siebzehntel</numerusform>
            <numerusform>Siebzehntel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dix-huitième</source>
        <translation>
            <numerusform>Achtzehntel</numerusform>
            <numerusform>Achtzehntel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dix-neuvième</source>
        <translation>
            <numerusform>Neunzehntel</numerusform>
            <numerusform>Neunzehntel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>vingtième</source>
        <translation>
            <numerusform>Zwanzigstel</numerusform>
            <numerusform>Zwanzigstel</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A fraction in words: %1 the numerator&apos;s word, %2 the part, in the plural form that goes with the numerator (&quot;three quarters&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>Gradebook</name>
    <message>
        <source>QUADRIVEL : colorier une fraction d&apos;un rectangle</source>
        <extracomment>The exercise&apos;s title in a learning platform (Moodle), which the teacher may change there.</extracomment>
        <translation>QUADRIVEL: einen Bruchteil eines Rechtecks färben</translation>
    </message>
    <message>
        <source>L&apos;élève colorie la fraction d&apos;un rectangle que demande chaque question : 2 points à la première tentative, 1 à la seconde. La note est le score de la première série terminée ; chaque réponse est enregistrée.</source>
        <extracomment>The exercise&apos;s description in a learning platform.</extracomment>
        <translation>Die Schülerin oder der Schüler färbt den Bruchteil eines Rechtecks, den jede Aufgabe verlangt: 2 Punkte beim ersten Versuch, 1 beim zweiten. Die Bewertung ist die Punktzahl der ersten beendeten Serie; jede Antwort wird festgehalten.</translation>
    </message>
    <message>
        <source>Ce score est envoyé à l&apos;enseignant.</source>
        <extracomment>Shown to the child, on the web page played in the school&apos;s learning platform, once the first series is over: its score is the one the teacher gets. One line of at most 596 pixels, in the instruction&apos;s place.</extracomment>
        <translation>Diese Punktzahl geht an deine Lehrkraft.</translation>
    </message>
    <message>
        <source>Série pour s&apos;entraîner : l&apos;enseignant garde la première.</source>
        <extracomment>Shown to the child after a series played once the score is recorded: the teacher keeps the first series&apos; score. One line of at most 596 pixels.</extracomment>
        <translation>Eine Übungsserie: Deine Lehrkraft behält die erste.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Non, essayez encore</source>
        <translation>Nein, versuche es noch einmal</translation>
    </message>
    <message numerus="yes">
        <source>Non, il fallait colorier %n cases.</source>
        <extracomment>%n the number of cells that were to be coloured, two or more.</extracomment>
        <translation>
            <numerusform>Nein, du hättest %n Kästchen färben müssen.</numerusform>
            <numerusform>Nein, du hättest %n Kästchen färben müssen.</numerusform>
        </translation>
    </message>
    <message>
        <source>C&apos;est terminé ! Votre score est %1 sur %2</source>
        <extracomment>%1 the score, from 0 to %2; %2 twice the number of questions of the series, 20 unless a teacher chose another number (2 to 40).</extracomment>
        <translation>Fertig! Du hast %1 von %2 Punkten</translation>
    </message>
    <message>
        <source>Non, il fallait colorier 1 cases.</source>
        <extracomment>One cell was to be coloured. Write the one in words where a screen reader would read the digit wrong before the noun (&quot;una casilla&quot;).</extracomment>
        <translation>Nein, du hättest ein Kästchen färben müssen.</translation>
    </message>
</context>
<context>
    <name>Teacher</name>
    <message>
        <source>Pour l&apos;enseignant</source>
        <extracomment>A small link at the bottom of the web page&apos;s idle screen, to the page where a teacher chooses the series: at most 170 pixels.</extracomment>
        <translation>Für die Lehrkraft</translation>
    </message>
    <message>
        <source>Les choix de l&apos;enseignant</source>
        <extracomment>The heading of the teacher&apos;s page of the web page.</extracomment>
        <translation>Die Auswahl der Lehrkraft</translation>
    </message>
    <message>
        <source>Cochez ce que la série propose, puis donnez le lien aux élèves : dans l&apos;ENT, ou par le code QR, que les tablettes lisent au tableau. Rien n&apos;est enregistré : le lien porte les choix.</source>
        <extracomment>The ENT is the school&apos;s digital workspace, where a teacher puts links for the pupils: use the name the schools of the language give it.</extracomment>
        <translation>Kreuzen Sie an, was die Serie bietet, und geben Sie den Schülerinnen und Schülern den Link: in der Lernplattform der Schule oder über den QR-Code, den die Tablets an der Tafel lesen. Nichts wird gespeichert: Der Link trägt die Auswahl.</translation>
    </message>
    <message>
        <source>L&apos;adresse de cette page a des choix qui ne sont pas suivis :</source>
        <extracomment>Above a list of the settings of the page&apos;s own address that were ignored, each with its reason.</extracomment>
        <translation>Die Adresse dieser Seite enthält Einstellungen, die nicht befolgt werden:</translation>
    </message>
    <message>
        <source>Les questions se posent sur les rectangles cochés.</source>
        <translation>Die Aufgaben verwenden die angekreuzten Rechtecke.</translation>
    </message>
    <message>
        <source>Les fractions des questions ont les dénominateurs cochés, parmi ceux des rectangles cochés.</source>
        <translation>Die Brüche der Aufgaben haben die angekreuzten Nenner, unter denen der angekreuzten Rechtecke.</translation>
    </message>
    <message>
        <source>aucun rectangle coché ne se partage ainsi</source>
        <extracomment>Beside a denominator that cannot be ticked.</extracomment>
        <translation>kein angekreuztes Rechteck lässt sich so teilen</translation>
    </message>
    <message>
        <source>Rien n&apos;est coché : tous sont utilisés.</source>
        <extracomment>Under the rectangles, or the denominators, when none is ticked.</extracomment>
        <translation>Nichts ist angekreuzt: Alle werden verwendet.</translation>
    </message>
    <message>
        <source>Afficher le pot de peinture</source>
        <extracomment>The check box of the paint pot, under its title &quot;Pot de peinture&quot;.</extracomment>
        <translation>Farbtopf anzeigen</translation>
    </message>
    <message>
        <source>Langue des élèves</source>
        <translation>Sprache der Schülerinnen und Schüler</translation>
    </message>
    <message>
        <source>Celle de leur navigateur</source>
        <extracomment>The first choice of the pupils&apos; language: the page follows each pupil&apos;s browser.</extracomment>
        <translation>Die ihres Browsers</translation>
    </message>
    <message>
        <source>Le lien à donner aux élèves</source>
        <translation>Der Link für die Schülerinnen und Schüler</translation>
    </message>
    <message>
        <source>Copier le lien</source>
        <extracomment>A button.</extracomment>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Le lien est copié.</source>
        <translation>Der Link ist kopiert.</translation>
    </message>
    <message>
        <source>Le navigateur ne laisse pas la page copier : le lien est sélectionné, copiez-le au clavier (Ctrl+C).</source>
        <extracomment>When the browser does not let the page copy, the link&apos;s text is selected for the teacher to copy.</extracomment>
        <translation>Der Browser lässt die Seite nicht kopieren: Der Link ist markiert, kopieren Sie ihn mit der Tastatur (Strg+C).</translation>
    </message>
    <message>
        <source>Essayer le lien</source>
        <extracomment>A link that opens the exercise with these choices in a new tab.</extracomment>
        <translation>Link ausprobieren</translation>
    </message>
    <message>
        <source>Code QR du lien</source>
        <extracomment>The QR code&apos;s name, for a screen reader.</extracomment>
        <translation>QR-Code des Links</translation>
    </message>
    <message>
        <source>Affiché au tableau, il ouvre le lien sur les tablettes qui le photographient.</source>
        <translation>An der Tafel gezeigt, öffnet er den Link auf den Tablets, die ihn fotografieren.</translation>
    </message>
    <message>
        <source>Retour à l&apos;exercice</source>
        <extracomment>A link back to the exercise, from the teacher&apos;s page.</extracomment>
        <translation>Zurück zur Übung</translation>
    </message>
    <message>
        <source>%1 cases</source>
        <extracomment>A check box of the teacher&apos;s page: the rectangle of %1 cells.</extracomment>
        <translation>%1 Kästchen</translation>
    </message>
    <message>
        <source>%1 (1/%2)</source>
        <extracomment>A check box of the teacher&apos;s page: %1 the parts in words, in the plural (&quot;quarts&quot;), %2 the denominator.</extracomment>
        <translation>%1 (1/%2)</translation>
    </message>
    <message>
        <source>Les mêmes questions pour toute la classe</source>
        <extracomment>A check box: every pupil gets the same questions in the same order, from the series number beside it.</extracomment>
        <translation>Dieselben Aufgaben für die ganze Klasse</translation>
    </message>
    <message>
        <source>Série n°</source>
        <extracomment>Before the field of the series number, which reads on as &quot;Série n° 4271&quot;.</extracomment>
        <translation>Serie Nr.</translation>
    </message>
    <message>
        <source>Pour Moodle, Éléa… (SCORM)</source>
        <extracomment>A button that downloads the exercise as a SCORM package, for the learning platforms (Moodle; Éléa is the Moodle of French secondary schools: name the platforms the schools of the language use). &quot;SCORM&quot; stays as it is.</extracomment>
        <translation>Für Moodle, mebis… (SCORM)</translation>
    </message>
    <message>
        <source>Le paquet SCORM de ces choix, à déposer dans la plateforme comme activité SCORM : la note de chaque élève va dans le carnet de notes. Note maximale : %1.</source>
        <extracomment>Under the button that downloads the SCORM package; %1 the most points a series gives (20 for ten questions).</extracomment>
        <translation>Das SCORM-Paket dieser Auswahl, in der Lernplattform als SCORM-Aktivität hochzuladen: Die Bewertung jeder Schülerin und jedes Schülers kommt in die Bewertungen. Maximale Bewertung: %1.</translation>
    </message>
    <message>
        <source>Lire à voix haute la question et les messages</source>
        <extracomment>The check box of reading aloud, under its title &quot;Lecture à voix haute&quot;.</extracomment>
        <translation>Frage und Meldungen vorlesen</translation>
    </message>
    <message>
        <source>Sur cet appareil, ce navigateur n&apos;a aucune voix de cette langue qui fonctionne sans réseau : rien n&apos;y serait lu, et le bouton n&apos;y serait pas affiché.</source>
        <extracomment>Under the check box of reading aloud, when the teacher&apos;s own browser has no voice of the pupils&apos; language that runs on the device.</extracomment>
        <translation>Auf diesem Gerät hat dieser Browser keine Stimme dieser Sprache, die ohne Netzwerk funktioniert: Hier würde nichts vorgelesen und die Taste nicht angezeigt.</translation>
    </message>
    <message>
        <source>Sur cet appareil, ce navigateur lit avec la voix « %1 ».</source>
        <extracomment>Under the check box of reading aloud: what the teacher&apos;s own browser would read with, in the pupils&apos; language; %1 the voice&apos;s name as the browser gives it.</extracomment>
        <translation>Auf diesem Gerät liest dieser Browser mit der Stimme „%1“ vor.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>sur</source>
        <extracomment>How a screen reader reads the bar of the stacked fraction: &quot;3 sur 4&quot;.</extracomment>
        <translation>durch</translation>
    </message>
    <message>
        <source>Bonne réponse !</source>
        <extracomment>Shown for a second beside the rectangle, left of it: at most 150 pixels.</extracomment>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Cliquez ici pour tout colorier d&apos;un coup</source>
        <extracomment>The hint of the paint pot, shown when the mouse rests on it.</extracomment>
        <translation>Klicke hier, um alles auf einmal zu färben</translation>
    </message>
    <message>
        <source>Tout colorier</source>
        <extracomment>The paint pot&apos;s name, for a screen reader.</extracomment>
        <translation>Alles färben</translation>
    </message>
    <message>
        <source>Nouvelle série</source>
        <extracomment>A button 113 pixels wide.</extracomment>
        <translation>Neue Serie</translation>
    </message>
    <message>
        <source>Valider</source>
        <extracomment>A button 97 pixels wide.</extracomment>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Quitter</source>
        <extracomment>A button 97 pixels wide.</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The one button of the message boxes, in the window and the web page, as wide as its caption.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vous pouvez fermer cette page.</source>
        <extracomment>Shown in the web page in the instruction&apos;s place after &quot;Quitter&quot;, when the browser keeps the page open (a page may close only a tab that was opened for it). At most 596 pixels.</extracomment>
        <translation>Du kannst diese Seite schließen.</translation>
    </message>
    <message>
        <source>Cet exercice a besoin de JavaScript : activez-le dans le navigateur, puis rechargez la page.</source>
        <extracomment>Shown by the web page, in every language at once, when the browser runs no script: the page then can do nothing else.</extracomment>
        <translation>Diese Übung braucht JavaScript: Schalte es im Browser ein und lade die Seite dann neu.</translation>
    </message>
    <message>
        <source>L&apos;exercice ne peut pas démarrer dans ce navigateur. Essayez-en un autre, ou une version plus récente.</source>
        <extracomment>Shown by the web page in place of &quot;Nouvelle série&quot; when the browser cannot run the exercise (it lacks WebAssembly, or has it turned off). On up to three lines of 596 pixels.</extracomment>
        <translation>Die Übung kann in diesem Browser nicht starten. Versuch es mit einem anderen oder einer neueren Version.</translation>
    </message>
    <message>
        <source>Écouter la question</source>
        <extracomment>The name of the loudspeaker beside the instruction, for a screen reader, and its hint when the mouse rests on it: it reads the question aloud again.</extracomment>
        <translation>Frage anhören</translation>
    </message>
</context>
</TS>
