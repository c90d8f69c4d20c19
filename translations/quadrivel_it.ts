<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="fr">
<context>
    <name>Exercise</name>
    <message>
        <source>Coloriez            du rectangle (clique sur une case pour la colorier ou la décolorer)</source>
        <extracomment>On screen, with the stacked fraction drawn in the gap of spaces, which must hold the fraction and two spaces each side; the fraction moves to the gap&apos;s middle when it is not there already (tst_translatedwindow measures it). The whole line must fit in 596 pixels.</extracomment>
        <translation>Colora              del rettangolo (clicca su una casella per colorarla o cancellarla)</translation>
    </message>
    <message>
        <source>Coloriez %1 du rectangle de %2 cases, clique sur une case pour la colorier ou la décolorer.</source>
        <extracomment>The instruction as a screen reader reads it: %1 the fraction in words, %2 the number of cells. A comma for the brackets, which a screen reader would name.</extracomment>
        <translation>Colora %1 del rettangolo di %2 caselle, clicca su una casella per colorarla o cancellarla.</translation>
    </message>
    <message>
        <source>Coloriez %1 du rectangle de %2 cases.</source>
        <extracomment>The question, said as it appears: %1 the fraction in words, %2 the number of cells.</extracomment>
        <translation>Colora %1 del rettangolo di %2 caselle.</translation>
    </message>
    <message>
        <source>Ligne %1, colonne %2</source>
        <extracomment>A cell as a screen reader names it: %1 its row, %2 its column.</extracomment>
        <translation>Riga %1, colonna %2</translation>
    </message>
    <message>
        <source>aucune case coloriée sur %1</source>
        <extracomment>%1 the number of cells of the rectangle.</extracomment>
        <translation>nessuna casella colorata su %1</translation>
    </message>
    <message>
        <source>1 case coloriée sur %1</source>
        <extracomment>%1 the number of cells of the rectangle.</extracomment>
        <translation>1 casella colorata su %1</translation>
    </message>
    <message numerus="yes">
        <source>%n cases coloriées sur %1</source>
        <extracomment>Two cells or more; %1 the number of cells of the rectangle.</extracomment>
        <translation>
            <numerusform>%n casella colorata su %1</numerusform>
            <numerusform>%n caselle colorate su %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Tout le rectangle est colorié, %1.</source>
        <extracomment>What the paint pot did; %1 says how many cells are coloured (&quot;12 cases coloriées sur 12&quot;).</extracomment>
        <translation>Tutto il rettangolo è colorato, %1.</translation>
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
        <translation>un</translation>
    </message>
    <message>
        <source>deux</source>
        <translation>due</translation>
    </message>
    <message>
        <source>trois</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>quatre</source>
        <translation>quattro</translation>
    </message>
    <message>
        <source>cinq</source>
        <translation>cinque</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sei</translation>
    </message>
    <message>
        <source>sept</source>
        <translation>sette</translation>
    </message>
    <message>
        <source>huit</source>
        <translation>otto</translation>
    </message>
    <message>
        <source>neuf</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>dix</source>
        <translation>dieci</translation>
    </message>
    <message>
        <source>onze</source>
        <translation>undici</translation>
    </message>
    <message>
        <source>douze</source>
        <translation>dodici</translation>
    </message>
    <message>
        <source>treize</source>
        <translation>tredici</translation>
    </message>
    <message>
        <source>quatorze</source>
        <translation>quattordici</translation>
    </message>
    <message>
        <source>quinze</source>
        <translation>quindici</translation>
    </message>
    <message>
        <source>seize</source>
        <translation>sedici</translation>
    </message>
    <message>
        <source>dix-sept</source>
        <translation>diciassette</translation>
    </message>
    <message>
        <source>dix-huit</source>
        <translation>diciotto</translation>
    </message>
    <message>
        <source>dix-neuf</source>
        <translation>diciannove</translation>
    </message>
    <message>
        <source>vingt</source>
        <translation>venti</translation>
    </message>
    <message numerus="yes">
        <source>demi</source>
        <translation>
            <numerusform>mezzo</numerusform>
            <numerusform>mezzi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tiers</source>
        <translation>
            <numerusform>terzo</numerusform>
            <numerusform>terzi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>quart</source>
        <translation>
            <numerusform>quarto</numerusform>
            <numerusform>quarti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cinquième</source>
        <translation>
            <numerusform>quinto</numerusform>
            <numerusform>quinti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sixième</source>
        <translation>
            <numerusform>sesto</numerusform>
            <numerusform>sesti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>septième</source>
        <translation>
            <numerusform>settimo</numerusform>
            <numerusform>settimi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>huitième</source>
        <translation>
            <numerusform>ottavo</numerusform>
            <numerusform>ottavi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>neuvième</source>
        <translation>
            <numerusform>nono</numerusform>
            <numerusform>noni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dixième</source>
        <translation>
            <numerusform>decimo</numerusform>
            <numerusform>decimi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>onzième</source>
        <translation>
            <numerusform>undicesimo</numerusform>
            <numerusform>undicesimi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>douzième</source>
        <translation>
            <numerusform>dodicesimo</numerusform>
            <numerusform>dodicesimi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>treizième</source>
        <translation>
            <numerusform>tredicesimo</numerusform>
            <numerusform>tredicesimi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>quatorzième</source>
        <translation>
            <numerusform>quattordicesimo</numerusform>
            <numerusform>quattordicesimi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>quinzième</source>
        <translation>
            <numerusform>quindicesimo</numerusform>
            <numerusform>quindicesimi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>seizième</source>
        <translation>
            <numerusform>sedicesimo</numerusform>
            <numerusform>sedicesimi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dix-septième</source>
        <translation>
            <numerusform>diciassettesimo</numerusform>
            <numerusform>diciassettesimi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dix-huitième</source>
        <translation>
            <numerusform>diciottesimo</numerusform>
            <numerusform>diciottesimi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dix-neuvième</source>
        <translation>
            <numerusform>diciannovesimo</numerusform>
            <numerusform>diciannovesimi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>vingtième</source>
        <translation>
            <numerusform>ventesimo</numerusform>
            <numerusform>ventesimi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A fraction in words: %1 the numerator&apos;s word, %2 the part, in the plural form that goes with the numerator (&quot;three quarters&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Non, essayez encore</source>
        <translation>No, riprova</translation>
    </message>
    <message numerus="yes">
        <source>Non, il fallait colorier %n cases.</source>
        <extracomment>%n the number of cells that were to be coloured, from 1 to 19.</extracomment>
        <translation>
            <numerusform>No, dovevi colorare %n casella.</numerusform>
            <numerusform>No, dovevi colorare %n caselle.</numerusform>
        </translation>
    </message>
    <message>
        <source>C&apos;est terminé ! Votre score est %1 sur 20</source>
        <extracomment>%1 the score, from 0 to 20.</extracomment>
        <translation>Finito! Il tuo punteggio è %1 su 20</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>sur</source>
        <extracomment>How a screen reader reads the bar of the stacked fraction: &quot;3 sur 4&quot;.</extracomment>
        <translation>fratto</translation>
    </message>
    <message>
        <source>Bonne réponse !</source>
        <extracomment>Shown for a second beside the rectangle, left of it: at most 150 pixels.</extracomment>
        <translation>Risposta giusta!</translation>
    </message>
    <message>
        <source>Cliquez ici pour tout colorier d&apos;un coup</source>
        <extracomment>The hint of the paint pot, shown when the mouse rests on it.</extracomment>
        <translation>Clicca qui per colorare tutto in una volta</translation>
    </message>
    <message>
        <source>Tout colorier</source>
        <extracomment>The paint pot&apos;s name, for a screen reader.</extracomment>
        <translation>Colora tutto</translation>
    </message>
    <message>
        <source>Nouvelle série</source>
        <extracomment>A button 113 pixels wide.</extracomment>
        <translation>Nuova serie</translation>
    </message>
    <message>
        <source>Valider</source>
        <extracomment>A button 97 pixels wide.</extracomment>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Quitter</source>
        <extracomment>A button 97 pixels wide.</extracomment>
        <translation>Esci</translation>
    </message>
</context>
</TS>
