<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr">
<context>
    <name>Choices</name>
    <message>
        <source>rectangles=%1 est ignoré : il faut une liste de rectangles parmi 12, 15, 16 et 20, comme 12,16. Les quatre rectangles sont utilisés.</source>
        <extracomment>A setting ignored; %1 the value as it was written. The setting&apos;s name, &quot;rectangles&quot;, stays as it is in every language.</extracomment>
        <translation>rectangles=%1 is ignored: it takes a list of rectangles among 12, 15, 16 and 20, such as 12,16. All four rectangles are used.</translation>
    </message>
    <message>
        <source>denominators=%1 est ignoré : il faut une liste de dénominateurs, comme 2,4. Tous ceux des rectangles utilisés le sont.</source>
        <extracomment>A setting ignored; %1 the value as it was written. The setting&apos;s name, &quot;denominators&quot;, stays as it is in every language.</extracomment>
        <translation>denominators=%1 is ignored: it takes a list of denominators, such as 2,4. All those of the rectangles in use are used.</translation>
    </message>
    <message>
        <source>denominators=%1 est ignoré : aucun des rectangles %2 ne se partage ainsi ; ils permettent %3. Tous ceux-là sont utilisés.</source>
        <extracomment>A setting ignored; %1 the denominators that no chosen rectangle allows (&quot;7&quot; or &quot;7,9&quot;), %2 the rectangles used (&quot;12,16&quot;), %3 the denominators they allow.</extracomment>
        <translation>denominators=%1 is ignored: none of the rectangles %2 can be divided that way; they allow %3. All of those are used.</translation>
    </message>
    <message>
        <source>questions=%1 est ignoré : il faut un nombre de 1 à 20. La série a 10 questions.</source>
        <extracomment>A setting ignored; %1 the value as it was written. The setting&apos;s name, &quot;questions&quot;, stays as it is in every language.</extracomment>
        <translation>questions=%1 is ignored: it takes a number from 1 to 20. The set has 10 questions.</translation>
    </message>
    <message>
        <source>pot=%1 est ignoré : il faut 0 (sans le pot de peinture) ou 1 (avec). Le pot de peinture est affiché.</source>
        <extracomment>A setting ignored; %1 the value as it was written. The setting&apos;s name, &quot;pot&quot;, stays as it is in every language.</extracomment>
        <translation>pot=%1 is ignored: it takes 0 (without the paint pot) or 1 (with it). The paint pot is shown.</translation>
    </message>
    <message>
        <source>Rectangles</source>
        <extracomment>The setting of which rectangles a series uses, as a title.</extracomment>
        <translation>Rectangles</translation>
        <extra-admx>rectangles</extra-admx>
    </message>
    <message>
        <source>Les rectangles des questions : 12, 15, 16 ou 20 cases, séparés par des virgules, par exemple 12,16. Sans ce choix, les quatre.</source>
        <translation>The rectangles of the questions: 12, 15, 16 or 20 squares, separated by commas, for example 12,16. Without this choice, all four.</translation>
        <extra-admx>rectangles_help</extra-admx>
    </message>
    <message>
        <source>Dénominateurs</source>
        <extracomment>The setting of which denominators the fractions have, as a title.</extracomment>
        <translation>Denominators</translation>
        <extra-admx>denominators</extra-admx>
    </message>
    <message>
        <source>Les dénominateurs des fractions, parmi ceux que les rectangles choisis permettent (12 cases : 2, 3, 4, 6, 12 ; 15 : 3, 5, 15 ; 16 : 2, 4, 8, 16 ; 20 : 2, 4, 5, 10, 20), séparés par des virgules, par exemple 2,4. Sans ce choix, tous ceux des rectangles.</source>
        <translation>The denominators of the fractions, among those the chosen rectangles allow (12 squares: 2, 3, 4, 6, 12; 15: 3, 5, 15; 16: 2, 4, 8, 16; 20: 2, 4, 5, 10, 20), separated by commas, for example 2,4. Without this choice, all those of the rectangles.</translation>
        <extra-admx>denominators_help</extra-admx>
    </message>
    <message>
        <source>Nombre de questions</source>
        <extracomment>The setting of how many questions a series has, as a title.</extracomment>
        <translation>Number of questions</translation>
        <extra-admx>questions</extra-admx>
    </message>
    <message>
        <source>De 1 à 20 questions par série ; le score est donné sur le double. Sans ce choix, 10 questions et un score sur 20.</source>
        <translation>From 1 to 20 questions a set; the score is out of twice as many. Without this choice, 10 questions and a score out of 20.</translation>
        <extra-admx>questions_help</extra-admx>
    </message>
    <message>
        <source>Pot de peinture</source>
        <extracomment>The setting of whether the paint pot shows, as a title.</extracomment>
        <translation>Paint pot</translation>
        <extra-admx>pot</extra-admx>
    </message>
    <message>
        <source>Le pot de peinture colorie tout le rectangle d&apos;un coup. Sans lui, l&apos;enfant colorie les cases une à une, et les compte.</source>
        <extracomment>Beside a check box on the teacher&apos;s page.</extracomment>
        <translation>The paint pot colours the whole rectangle at once. Without it, the child colours the squares one by one, and counts them.</translation>
        <extra-admx>pot_help</extra-admx>
    </message>
    <message>
        <source>Activée : le pot de peinture est affiché ; il colorie tout le rectangle d&apos;un coup. Désactivée : il n&apos;est pas affiché, et l&apos;enfant colorie les cases une à une. Non configurée : il est affiché.</source>
        <extracomment>The explanation of the Windows policy &quot;Pot de peinture&quot;, which can be enabled, disabled or left unset (&quot;Activée&quot;, &quot;Désactivée&quot;, &quot;Non configurée&quot;: use Windows&apos; own words in the language).</extracomment>
        <translation>Enabled: the paint pot is shown; it colours the whole rectangle at once. Disabled: it is not shown, and the child colours the squares one by one. Not Configured: it is shown.</translation>
        <extra-admx>pot_policy</extra-admx>
    </message>
    <message>
        <source>%1… (%2 caractères)</source>
        <extracomment>A value too long to be shown whole: %1 its first 40 characters, %2 how many it has.</extracomment>
        <translation>%1… (%2 characters)</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un fichier : les réglages qu&apos;il devrait donner sont laissés de côté, sans le lire.</source>
        <extracomment>%1 where the program looks for its settings file, which is a pipe, a device or a folder there.</extracomment>
        <translation>%1 is not a file: the settings it should give are left aside, and it is not read.</translation>
    </message>
    <message>
        <source>series=%1 est ignoré : il faut un nombre de 1 à 9999. Chaque série est tirée au hasard.</source>
        <extracomment>A setting ignored; %1 the value as it was written. The setting&apos;s name, &quot;series&quot;, stays as it is in every language.</extracomment>
        <translation>series=%1 is ignored: it takes a number from 1 to 9999. Each set is drawn at random.</translation>
    </message>
    <message>
        <source>Série de la classe</source>
        <extracomment>The setting of a series number that gives every pupil the same questions, as a title.</extracomment>
        <translation>Set for the whole class</translation>
        <extra-admx>series</extra-admx>
    </message>
    <message>
        <source>Un numéro de 1 à 9999 : tous les élèves qui ont le même numéro ont les mêmes questions, dans le même ordre, sur la page comme dans le programme, et la classe peut les corriger ensemble. Sans ce choix, chaque série est tirée au hasard.</source>
        <translation>A number from 1 to 9999: every pupil with the same number gets the same questions, in the same order, on the web page as in the program, and the class can correct them together. Without this choice, each set is drawn at random.</translation>
        <extra-admx>series_help</extra-admx>
    </message>
    <message>
        <source>voice=%1 est ignoré : il faut 0 (sans lecture à voix haute) ou 1 (avec). Rien n&apos;est lu à voix haute.</source>
        <extracomment>A setting ignored; %1 the value as it was written. The setting&apos;s name, &quot;voice&quot;, stays as it is in every language.</extracomment>
        <translation>voice=%1 is ignored: it takes 0 (without reading aloud) or 1 (with it). Nothing is read aloud.</translation>
    </message>
    <message>
        <source>Lecture à voix haute</source>
        <extracomment>The setting of whether the question and the messages are read aloud, as a title.</extracomment>
        <translation>Reading aloud</translation>
        <extra-admx>voice</extra-admx>
    </message>
    <message>
        <source>Pour l&apos;enfant qui lit encore difficilement : chaque question, « Bonne réponse ! » et les messages sont lus à voix haute par une voix de l&apos;appareil, dans la langue de l&apos;exercice, et un bouton fait réentendre la question. Sans voix de cette langue sur l&apos;appareil, rien n&apos;est lu et le bouton n&apos;est pas affiché.</source>
        <extracomment>Beside a check box on the teacher&apos;s page.</extracomment>
        <translation>For the child who does not read well yet: each question, “Right answer!” and the messages are read aloud by a voice of the device, in the exercise&apos;s language, and a button reads the question again. Where the device has no voice of that language, nothing is read and the button is not shown.</translation>
        <extra-admx>voice_help</extra-admx>
    </message>
    <message>
        <source>Activée : chaque question, « Bonne réponse ! » et les messages sont lus à voix haute par une voix de l&apos;ordinateur, dans la langue du programme, et un bouton fait réentendre la question ; sans voix de cette langue, rien n&apos;est lu. Quand un lecteur d&apos;écran est actif, le programme ne lit rien de lui-même. Désactivée ou non configurée : rien n&apos;est lu.</source>
        <extracomment>The explanation of the Windows policy &quot;Lecture à voix haute&quot;, which can be enabled, disabled or left unset (&quot;Activée&quot;, &quot;Désactivée&quot;, &quot;Non configurée&quot;: use Windows&apos; own words in the language).</extracomment>
        <translation>Enabled: each question, “Right answer!” and the messages are read aloud by a voice of the computer, in the program&apos;s language, and a button reads the question again; without a voice of that language, nothing is read. While a screen reader is active, the program reads nothing of its own accord. Disabled or Not Configured: nothing is read.</translation>
        <extra-admx>voice_policy</extra-admx>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Coloriez            du rectangle (clique sur une case pour la colorier ou la décolorer)</source>
        <extracomment>On screen, with the stacked fraction drawn in the gap of spaces, which must hold the fraction and two spaces each side; the fraction moves to the gap&apos;s middle when it is not there already (tst_translatedwindow measures it). The whole line must fit in 596 pixels.</extracomment>
        <translation>Colour              of the rectangle (click a square to colour it, click again to clear it)</translation>
    </message>
    <message>
        <source>Coloriez %1 du rectangle de %2 cases, clique sur une case pour la colorier ou la décolorer.</source>
        <extracomment>The instruction as a screen reader reads it: %1 the fraction in words, %2 the number of cells. A comma for the brackets, which a screen reader would name.</extracomment>
        <translation>Colour %1 of the rectangle of %2 squares, click a square to colour it, click again to clear it.</translation>
    </message>
    <message>
        <source>Coloriez %1 du rectangle de %2 cases.</source>
        <extracomment>The question, said as it appears: %1 the fraction in words, %2 the number of cells.</extracomment>
        <translation>Colour %1 of the rectangle of %2 squares.</translation>
    </message>
    <message>
        <source>Ligne %1, colonne %2</source>
        <extracomment>A cell as a screen reader names it: %1 its row, %2 its column.</extracomment>
        <translation>Row %1, column %2</translation>
    </message>
    <message>
        <source>aucune case coloriée sur %1</source>
        <extracomment>%1 the number of cells of the rectangle.</extracomment>
        <translation>no squares coloured out of %1</translation>
    </message>
    <message>
        <source>1 case coloriée sur %1</source>
        <extracomment>One cell; %1 the number of cells of the rectangle. Write the one in words where a screen reader would read the digit wrong before the noun (&quot;una casilla&quot;).</extracomment>
        <translation>1 square coloured out of %1</translation>
    </message>
    <message numerus="yes">
        <source>%n cases coloriées sur %1</source>
        <extracomment>Two cells or more; %1 the number of cells of the rectangle.</extracomment>
        <translation>
            <numerusform>%n square coloured out of %1</numerusform>
            <numerusform>%n squares coloured out of %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Tout le rectangle est colorié, %1.</source>
        <extracomment>What the paint pot did; %1 says how many cells are coloured (&quot;12 cases coloriées sur 12&quot;).</extracomment>
        <translation>The whole rectangle is coloured, %1.</translation>
    </message>
</context>
<context>
    <name>Fraction</name>
    <message>
        <source>zéro</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>un</source>
        <translation>one</translation>
    </message>
    <message>
        <source>deux</source>
        <translation>two</translation>
    </message>
    <message>
        <source>trois</source>
        <translation>three</translation>
    </message>
    <message>
        <source>quatre</source>
        <translation>four</translation>
    </message>
    <message>
        <source>cinq</source>
        <translation>five</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>sept</source>
        <translation>seven</translation>
    </message>
    <message>
        <source>huit</source>
        <translation>eight</translation>
    </message>
    <message>
        <source>neuf</source>
        <translation>nine</translation>
    </message>
    <message>
        <source>dix</source>
        <translation>ten</translation>
    </message>
    <message>
        <source>onze</source>
        <translation>eleven</translation>
    </message>
    <message>
        <source>douze</source>
        <translation>twelve</translation>
    </message>
    <message>
        <source>treize</source>
        <translation>thirteen</translation>
    </message>
    <message>
        <source>quatorze</source>
        <translation>fourteen</translation>
    </message>
    <message>
        <source>quinze</source>
        <translation>fifteen</translation>
    </message>
    <message>
        <source>seize</source>
        <translation>sixteen</translation>
    </message>
    <message>
        <source>dix-sept</source>
        <translation>seventeen</translation>
    </message>
    <message>
        <source>dix-huit</source>
        <translation>eighteen</translation>
    </message>
    <message>
        <source>dix-neuf</source>
        <translation>nineteen</translation>
    </message>
    <message>
        <source>vingt</source>
        <translation>twenty</translation>
    </message>
    <message numerus="yes">
        <source>demi</source>
        <translation>
            <numerusform>half</numerusform>
            <numerusform>halves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tiers</source>
        <translation>
            <numerusform>third</numerusform>
            <numerusform>thirds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>quart</source>
        <translation>
            <numerusform>quarter</numerusform>
            <numerusform>quarters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cinquième</source>
        <translation>
            <numerusform>fifth</numerusform>
            <numerusform>fifths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sixième</source>
        <translation>
            <numerusform>sixth</numerusform>
            <numerusform>sixths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>septième</source>
        <translation>
            <numerusform>seventh</numerusform>
            <numerusform>sevenths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>huitième</source>
        <translation>
            <numerusform>eighth</numerusform>
            <numerusform>eighths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>neuvième</source>
        <translation>
            <numerusform>ninth</numerusform>
            <numerusform>ninths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dixième</source>
        <translation>
            <numerusform>tenth</numerusform>
            <numerusform>tenths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>onzième</source>
        <translation>
            <numerusform>eleventh</numerusform>
            <numerusform>elevenths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>douzième</source>
        <translation>
            <numerusform>twelfth</numerusform>
            <numerusform>twelfths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>treizième</source>
        <translation>
            <numerusform>thirteenth</numerusform>
            <numerusform>thirteenths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>quatorzième</source>
        <translation>
            <numerusform>fourteenth</numerusform>
            <numerusform>fourteenths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>quinzième</source>
        <translation>
            <numerusform>fifteenth</numerusform>
            <numerusform>fifteenths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>seizième</source>
        <translation>
            <numerusform>sixteenth</numerusform>
            <numerusform>sixteenths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dix-septième</source>
        <translation>
            <numerusform>seventeenth</numerusform>
            <numerusform>seventeenths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dix-huitième</source>
        <translation>
            <numerusform>eighteenth</numerusform>
            <numerusform>eighteenths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dix-neuvième</source>
        <translation>
            <numerusform>nineteenth</numerusform>
            <numerusform>nineteenths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>vingtième</source>
        <translation>
            <numerusform>twentieth</numerusform>
            <numerusform>twentieths</numerusform>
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
        <translation>QUADRIVEL: colour a fraction of a rectangle</translation>
    </message>
    <message>
        <source>L&apos;élève colorie la fraction d&apos;un rectangle que demande chaque question : 2 points à la première tentative, 1 à la seconde. La note est le score de la première série terminée ; chaque réponse est enregistrée.</source>
        <extracomment>The exercise&apos;s description in a learning platform.</extracomment>
        <translation>The pupil colours the fraction of a rectangle that each question asks for: 2 points at the first attempt, 1 at the second. The grade is the score of the first set finished; every answer is recorded.</translation>
    </message>
    <message>
        <source>Ce score est envoyé à l&apos;enseignant.</source>
        <extracomment>Shown to the child, on the web page played in the school&apos;s learning platform, once the first series is over: its score is the one the teacher gets. One line of at most 596 pixels, in the instruction&apos;s place.</extracomment>
        <translation>This score is sent to your teacher.</translation>
    </message>
    <message>
        <source>Série pour s&apos;entraîner : l&apos;enseignant garde la première.</source>
        <extracomment>Shown to the child after a series played once the score is recorded: the teacher keeps the first series&apos; score. One line of at most 596 pixels.</extracomment>
        <translation>A set for practice: your teacher keeps the first.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Non, essayez encore</source>
        <translation>No, try again</translation>
    </message>
    <message numerus="yes">
        <source>Non, il fallait colorier %n cases.</source>
        <extracomment>%n the number of cells that were to be coloured, two or more.</extracomment>
        <translation>
            <numerusform>No, you needed to colour %n square.</numerusform>
            <numerusform>No, you needed to colour %n squares.</numerusform>
        </translation>
    </message>
    <message>
        <source>C&apos;est terminé ! Votre score est %1 sur %2</source>
        <extracomment>%1 the score, from 0 to %2; %2 twice the number of questions of the series, 20 unless a teacher chose another number (2 to 40).</extracomment>
        <translation>Finished! Your score is %1 out of %2</translation>
    </message>
    <message>
        <source>Non, il fallait colorier 1 cases.</source>
        <extracomment>One cell was to be coloured. Write the one in words where a screen reader would read the digit wrong before the noun (&quot;una casilla&quot;).</extracomment>
        <translation>No, you needed to colour 1 square.</translation>
    </message>
</context>
<context>
    <name>Teacher</name>
    <message>
        <source>Pour l&apos;enseignant</source>
        <extracomment>A small link at the bottom of the web page&apos;s idle screen, to the page where a teacher chooses the series: at most 170 pixels.</extracomment>
        <translation>For the teacher</translation>
    </message>
    <message>
        <source>Les choix de l&apos;enseignant</source>
        <extracomment>The heading of the teacher&apos;s page of the web page.</extracomment>
        <translation>The teacher&apos;s choices</translation>
    </message>
    <message>
        <source>Cochez ce que la série propose, puis donnez le lien aux élèves : dans l&apos;ENT, ou par le code QR, que les tablettes lisent au tableau. Rien n&apos;est enregistré : le lien porte les choix.</source>
        <extracomment>The ENT is the school&apos;s digital workspace, where a teacher puts links for the pupils: use the name the schools of the language give it.</extracomment>
        <translation>Tick what the series offers, then give the pupils the link: in the school&apos;s digital workspace, or by the QR code, which tablets read from the whiteboard. Nothing is saved: the link carries the choices.</translation>
    </message>
    <message>
        <source>L&apos;adresse de cette page a des choix qui ne sont pas suivis :</source>
        <extracomment>Above a list of the settings of the page&apos;s own address that were ignored, each with its reason.</extracomment>
        <translation>This page&apos;s address has choices that are not followed:</translation>
    </message>
    <message>
        <source>Les questions se posent sur les rectangles cochés.</source>
        <translation>The questions use the ticked rectangles.</translation>
    </message>
    <message>
        <source>Les fractions des questions ont les dénominateurs cochés, parmi ceux des rectangles cochés.</source>
        <translation>The questions&apos; fractions have the ticked denominators, among those of the ticked rectangles.</translation>
    </message>
    <message>
        <source>aucun rectangle coché ne se partage ainsi</source>
        <extracomment>Beside a denominator that cannot be ticked.</extracomment>
        <translation>no ticked rectangle divides this way</translation>
    </message>
    <message>
        <source>Rien n&apos;est coché : tous sont utilisés.</source>
        <extracomment>Under the rectangles, or the denominators, when none is ticked.</extracomment>
        <translation>Nothing is ticked: all are used.</translation>
    </message>
    <message>
        <source>Afficher le pot de peinture</source>
        <extracomment>The check box of the paint pot, under its title &quot;Pot de peinture&quot;.</extracomment>
        <translation>Show the paint pot</translation>
    </message>
    <message>
        <source>Langue des élèves</source>
        <translation>The pupils&apos; language</translation>
    </message>
    <message>
        <source>Celle de leur navigateur</source>
        <extracomment>The first choice of the pupils&apos; language: the page follows each pupil&apos;s browser.</extracomment>
        <translation>That of their browser</translation>
    </message>
    <message>
        <source>Le lien à donner aux élèves</source>
        <translation>The link to give the pupils</translation>
    </message>
    <message>
        <source>Copier le lien</source>
        <extracomment>A button.</extracomment>
        <translation>Copy the link</translation>
    </message>
    <message>
        <source>Le lien est copié.</source>
        <translation>The link is copied.</translation>
    </message>
    <message>
        <source>Le navigateur ne laisse pas la page copier : le lien est sélectionné, copiez-le au clavier (Ctrl+C).</source>
        <extracomment>When the browser does not let the page copy, the link&apos;s text is selected for the teacher to copy.</extracomment>
        <translation>The browser does not let the page copy: the link is selected, copy it with the keyboard (Ctrl+C).</translation>
    </message>
    <message>
        <source>Essayer le lien</source>
        <extracomment>A link that opens the exercise with these choices in a new tab.</extracomment>
        <translation>Try the link</translation>
    </message>
    <message>
        <source>Code QR du lien</source>
        <extracomment>The QR code&apos;s name, for a screen reader.</extracomment>
        <translation>QR code of the link</translation>
    </message>
    <message>
        <source>Affiché au tableau, il ouvre le lien sur les tablettes qui le photographient.</source>
        <translation>Shown on the whiteboard, it opens the link on the tablets that photograph it.</translation>
    </message>
    <message>
        <source>Retour à l&apos;exercice</source>
        <extracomment>A link back to the exercise, from the teacher&apos;s page.</extracomment>
        <translation>Back to the exercise</translation>
    </message>
    <message>
        <source>%1 cases</source>
        <extracomment>A check box of the teacher&apos;s page: the rectangle of %1 cells.</extracomment>
        <translation>%1 squares</translation>
    </message>
    <message>
        <source>%1 (1/%2)</source>
        <extracomment>A check box of the teacher&apos;s page: %1 the parts in words, in the plural (&quot;quarts&quot;), %2 the denominator.</extracomment>
        <translation>%1 (1/%2)</translation>
    </message>
    <message>
        <source>Les mêmes questions pour toute la classe</source>
        <extracomment>A check box: every pupil gets the same questions in the same order, from the series number beside it.</extracomment>
        <translation>The same questions for the whole class</translation>
    </message>
    <message>
        <source>Série n°</source>
        <extracomment>Before the field of the series number, which reads on as &quot;Série n° 4271&quot;.</extracomment>
        <translation>Series no.</translation>
    </message>
    <message>
        <source>Pour Moodle, Éléa… (SCORM)</source>
        <extracomment>A button that downloads the exercise as a SCORM package, for the learning platforms (Moodle; Éléa is the Moodle of French secondary schools: name the platforms the schools of the language use). &quot;SCORM&quot; stays as it is.</extracomment>
        <translation>For Moodle and other platforms (SCORM)</translation>
    </message>
    <message>
        <source>Le paquet SCORM de ces choix, à déposer dans la plateforme comme activité SCORM : la note de chaque élève va dans le carnet de notes. Note maximale : %1.</source>
        <extracomment>Under the button that downloads the SCORM package; %1 the most points a series gives (20 for ten questions).</extracomment>
        <translation>The SCORM package of these choices, to upload to the platform as a SCORM activity: each pupil&apos;s grade goes into the gradebook. Maximum grade: %1.</translation>
    </message>
    <message>
        <source>Lire à voix haute la question et les messages</source>
        <extracomment>The check box of reading aloud, under its title &quot;Lecture à voix haute&quot;.</extracomment>
        <translation>Read the question and the messages aloud</translation>
    </message>
    <message>
        <source>Sur cet appareil, ce navigateur n&apos;a aucune voix de cette langue qui fonctionne sans réseau : rien n&apos;y serait lu, et le bouton n&apos;y serait pas affiché.</source>
        <extracomment>Under the check box of reading aloud, when the teacher&apos;s own browser has no voice of the pupils&apos; language that runs on the device.</extracomment>
        <translation>On this device, this browser has no voice of that language that works without the network: nothing would be read here, and the button would not be shown.</translation>
    </message>
    <message>
        <source>Sur cet appareil, ce navigateur lit avec la voix « %1 ».</source>
        <extracomment>Under the check box of reading aloud: what the teacher&apos;s own browser would read with, in the pupils&apos; language; %1 the voice&apos;s name as the browser gives it.</extracomment>
        <translation>On this device, this browser reads with the voice “%1”.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>sur</source>
        <extracomment>How a screen reader reads the bar of the stacked fraction: &quot;3 sur 4&quot;.</extracomment>
        <translation>over</translation>
    </message>
    <message>
        <source>Bonne réponse !</source>
        <extracomment>Shown for a second beside the rectangle, left of it: at most 150 pixels.</extracomment>
        <translation>Right answer!</translation>
    </message>
    <message>
        <source>Cliquez ici pour tout colorier d&apos;un coup</source>
        <extracomment>The hint of the paint pot, shown when the mouse rests on it.</extracomment>
        <translation>Click here to colour everything at once</translation>
    </message>
    <message>
        <source>Tout colorier</source>
        <extracomment>The paint pot&apos;s name, for a screen reader.</extracomment>
        <translation>Colour everything</translation>
    </message>
    <message>
        <source>Nouvelle série</source>
        <extracomment>A button 113 pixels wide.</extracomment>
        <translation>New set</translation>
    </message>
    <message>
        <source>Valider</source>
        <extracomment>A button 97 pixels wide.</extracomment>
        <translation>Check</translation>
    </message>
    <message>
        <source>Quitter</source>
        <extracomment>A button 97 pixels wide.</extracomment>
        <translation>Quit</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The one button of the message boxes, in the window and the web page, as wide as its caption.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vous pouvez fermer cette page.</source>
        <extracomment>Shown in the web page in the instruction&apos;s place after &quot;Quitter&quot;, when the browser keeps the page open (a page may close only a tab that was opened for it). At most 596 pixels.</extracomment>
        <translation>You can close this page.</translation>
    </message>
    <message>
        <source>Cet exercice a besoin de JavaScript : activez-le dans le navigateur, puis rechargez la page.</source>
        <extracomment>Shown by the web page, in every language at once, when the browser runs no script: the page then can do nothing else.</extracomment>
        <translation>This exercise needs JavaScript: turn it on in the browser, then reload the page.</translation>
    </message>
    <message>
        <source>L&apos;exercice ne peut pas démarrer dans ce navigateur. Essayez-en un autre, ou une version plus récente.</source>
        <extracomment>Shown by the web page in place of &quot;Nouvelle série&quot; when the browser cannot run the exercise (it lacks WebAssembly, or has it turned off). On up to three lines of 596 pixels.</extracomment>
        <translation>The exercise cannot start in this browser. Try another one, or a newer version.</translation>
    </message>
    <message>
        <source>Écouter la question</source>
        <extracomment>The name of the loudspeaker beside the instruction, for a screen reader, and its hint when the mouse rests on it: it reads the question aloud again.</extracomment>
        <translation>Listen to the question</translation>
    </message>
</context>
</TS>
