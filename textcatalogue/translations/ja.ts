<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Catalogue</name>
    <message>
        <source>Click a subject from below that you want to see</source>
        <comment>1</comment>
        <extracomment>SubjectPrompt: Words menu, the line above the ten subject pictures. One line, up to about 560 px (60 Latin letters).</extracomment>
        <translation>みたい テーマを えらんでね</translation>
    </message>
    <message>
        <source>Animals</source>
        <comment>2</comment>
        <extracomment>Animals: Words menu, tooltip of a subject picture (subject name). A few words.</extracomment>
        <translation>どうぶつ</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>3</comment>
        <extracomment>Colors: Words menu, tooltip of a subject picture (subject name). A few words.</extracomment>
        <translation>いろ</translation>
    </message>
    <message>
        <source>Fruits</source>
        <comment>4</comment>
        <extracomment>Fruits: Words menu, tooltip of a subject picture (subject name). A few words.</extracomment>
        <translation>くだもの</translation>
    </message>
    <message>
        <source>General Items</source>
        <comment>5</comment>
        <extracomment>GeneralItems: Words menu, tooltip of a subject picture: everyday things (subject name). A few words.</extracomment>
        <translation>みのまわりの もの</translation>
    </message>
    <message>
        <source>Musical Instruments</source>
        <comment>6</comment>
        <extracomment>MusicalInstruments: Words menu, tooltip of a subject picture (subject name). A few words.</extracomment>
        <translation>がっき</translation>
    </message>
    <message>
        <source>Natural Events</source>
        <comment>7</comment>
        <extracomment>NaturalEvents: Words menu, tooltip of a subject picture: weather and nature (subject name). A few words.</extracomment>
        <translation>しぜん</translation>
    </message>
    <message>
        <source>Pets</source>
        <comment>8</comment>
        <extracomment>Pets: Words menu, tooltip of a subject picture (subject name). A few words.</extracomment>
        <translation>ペット</translation>
    </message>
    <message>
        <source>Sports</source>
        <comment>9</comment>
        <extracomment>Sports: Words menu, tooltip of a subject picture (subject name). A few words.</extracomment>
        <translation>スポーツ</translation>
    </message>
    <message>
        <source>Transports</source>
        <comment>10</comment>
        <extracomment>Transports: Words menu, tooltip of a subject picture: cars, trains, planes (subject name). A few words.</extracomment>
        <translation>のりもの</translation>
    </message>
    <message>
        <source>Vegetables</source>
        <comment>11</comment>
        <extracomment>Vegetables: Words menu, tooltip of a subject picture (subject name). A few words.</extracomment>
        <translation>やさい</translation>
    </message>
    <message>
        <source>Click a word from below to link to this picture.</source>
        <comment>12</comment>
        <extracomment>WordPrompt: Words quiz, the line above the five word buttons: pick the word that names the photo. One line, up to about 560 px.</extracomment>
        <translation>えに あう ことばを えらんでね。</translation>
    </message>
    <message>
        <source>Click here to link the picture with this word</source>
        <comment>13</comment>
        <extracomment>LinkWordTip: Kept for its position; no window shows it today. A short sentence.</extracomment>
        <translation>ここを おして えと ことばを つなごう</translation>
    </message>
    <message>
        <source>Simply Write on some paper the movement of the animation</source>
        <comment>14</comment>
        <extracomment>WriteAlongPrompt: Write-along lesson, the line above the two animations: watch how the letter is written, then write it. One line, up to about 560 px.</extracomment>
        <translation>アニメを みて かきかたを おぼえよう</translation>
    </message>
    <message>
        <source>Press the buttons to hear the sounds</source>
        <comment>15</comment>
        <extracomment>HearSoundsTip: Alphabet lesson, tooltip of the big letter: press to hear it. A short sentence.</extracomment>
        <translation>ボタンを おして おとを きこう</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>16</comment>
        <extracomment>Close: Caption of the Close button of every lesson and of the language dialog. Button: about 9 Latin letters or 4 CJK characters.</extracomment>
        <translation>とじる</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>17</comment>
        <extracomment>Ok: Caption of the OK button of the feedback dialogs, the About box and the language dialog. Button: about 9 Latin letters or 4 CJK characters.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Go back</source>
        <comment>18</comment>
        <extracomment>GoBack: Alphabet lesson, caption of the button to the previous word. Button.</extracomment>
        <translation>もどる</translation>
    </message>
    <message>
        <source>Go to next</source>
        <comment>19</comment>
        <extracomment>GoNext: Alphabet lesson and words quiz, caption of the button to the next word or question. Button (the quiz's is wider).</extracomment>
        <translation>つぎへ</translation>
    </message>
    <message>
        <source>The number of current pictures</source>
        <comment>20</comment>
        <extracomment>PictureCountTip: Alphabet lesson and words quiz, tooltip of the counter "3 / 13": which picture this is. A short sentence.</extracomment>
        <translation>いま みている えの ばんごう</translation>
    </message>
    <message>
        <source>Pass to the next pictures</source>
        <comment>21</comment>
        <extracomment>NextPicturesTip: Pairs game and pictures-and-words game, caption of the button that starts a new game with new pictures. Button.</extracomment>
        <translation>つぎの え</translation>
    </message>
    <message>
        <source>Click two cards below. A matching pair wins.</source>
        <comment>22</comment>
        <extracomment>PairsPrompt: Pairs game, the line above the twelve cards: turn two cards, find a matching pair. One line, about 380 px.</extracomment>
        <translation>カードを 2まい めくってね。おなじ えを さがそう!</translation>
    </message>
    <message>
        <source>Click here to see the Picture</source>
        <comment>23</comment>
        <extracomment>SeePictureTip: Pairs game, tooltip of a face-down card. A short sentence.</extracomment>
        <translation>ここを おして えを みよう</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>24</comment>
        <extracomment>Close2: Kept for its position; no window shows it today. Same meaning as Close.</extracomment>
        <translation>とじる</translation>
    </message>
    <message>
        <source>No Thankyou</source>
        <comment>25</comment>
        <extracomment>NoThankyou: Play-again dialog ("Play again?"), caption of the No button. Button.</extracomment>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Yes Please</source>
        <comment>26</comment>
        <extracomment>YesPlease: Play-again dialog ("Play again?"), caption of the Yes button. Button.</extracomment>
        <translation>はい</translation>
    </message>
    <message>
        <source>Click letters from below to fill these spaces</source>
        <comment>27</comment>
        <extracomment>FillSpacesPrompt: Pictures-and-words game, tooltip of the hidden word: pick letters to fill the spaces. A short sentence.</extracomment>
        <translation>したの もじを おして うめよう</translation>
    </message>
    <message>
        <source>Click on a letter to play</source>
        <comment>28</comment>
        <extracomment>LetterPlayTip: Pictures-and-words game, the line above the letter tiles: pick a letter to play. One line, about 400 px.</extracomment>
        <translation>もじを おして あそぼう</translation>
    </message>
    <message>
        <source>Click here to have help about this picture</source>
        <comment>29</comment>
        <extracomment>PictureHelpTip: Words quiz and pictures-and-words game, tooltip of the speaker button that says the word as a hint. A short sentence.</extracomment>
        <translation>ここを おすと ヒントが きけるよ</translation>
    </message>
    <message>
        <source>Learn the Alphabet</source>
        <comment>30</comment>
        <extracomment>LearnAlphabet: Main menu, name under the alphabet activity's picture (also its tooltip). One line, about 140 px (16 Latin letters).</extracomment>
        <translation>アルファベット</translation>
    </message>
    <message>
        <source>Learn Great Words</source>
        <comment>31</comment>
        <extracomment>LearnWords: Main menu, name under the words activity's picture (also its tooltip). One line, about 135 px.</extracomment>
        <translation>ことばを おぼえよう</translation>
    </message>
    <message>
        <source>Pictures And Words</source>
        <comment>32</comment>
        <extracomment>PicturesAndWords: Main menu, name under the pictures-and-words game's picture (also its tooltip). One line, about 140 px.</extracomment>
        <translation>えと ことば</translation>
    </message>
    <message>
        <source>Help To Write Letters</source>
        <comment>33</comment>
        <extracomment>WriteLetters: Main menu, name under the write-along activity's picture (also its tooltip). One line, about 160 px.</extracomment>
        <translation>もじを かこう</translation>
    </message>
    <message>
        <source>Find a Matching Pair</source>
        <comment>34</comment>
        <extracomment>MatchingPair: Main menu, name under the pairs game's picture (also its tooltip). One line, about 150 px.</extracomment>
        <translation>おなじ えを さがそう</translation>
    </message>
    <message>
        <source>Exit the Program</source>
        <comment>35</comment>
        <extracomment>ExitProgram: Main menu, caption of the button that ends the program. Button.</extracomment>
        <translation>おわる</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>36</comment>
        <extracomment>Language: Main menu, caption of the button that opens the language dialog. Button.</extracomment>
        <translation>げんご</translation>
    </message>
    <message>
        <source>About</source>
        <comment>37</comment>
        <extracomment>About: Main menu, caption of the button that opens the About box. Button.</extracomment>
        <translation>じょうほう</translation>
    </message>
    <message>
        <source>Click below to choose your type of English for the words</source>
        <comment>38</comment>
        <extracomment>EnglishTypePrompt: Language dialog, heading of the upper half: British or American words. One line, up to about 500 px.</extracomment>
        <translation>えいごの しゅるいを えらんでね</translation>
    </message>
    <message>
        <source>English Words</source>
        <comment>39</comment>
        <extracomment>EnglishWords: Language dialog, name under the British flag (British English words). One line, about 160 px.</extracomment>
        <translation>イギリスえいご</translation>
    </message>
    <message>
        <source>American Words</source>
        <comment>40</comment>
        <extracomment>AmericanWords: Language dialog, name under the American flag (American English words). One line, about 160 px.</extracomment>
        <translation>アメリカえいご</translation>
    </message>
    <message>
        <source>Click below to choose you type of help</source>
        <comment>41</comment>
        <extracomment>HelpTypePrompt: Language dialog, heading of the lower half: which language the help is in. One line, up to about 500 px.</extracomment>
        <translation>ヘルプの ことばを えらんでね</translation>
    </message>
    <message>
        <source>Korean help</source>
        <comment>42</comment>
        <extracomment>KoreanHelp: Language dialog, name under the Korean flag: help in Korean. One line, about 160 px.</extracomment>
        <translation>かんこくご</translation>
    </message>
    <message>
        <source>English help</source>
        <comment>43</comment>
        <extracomment>EnglishHelp: Language dialog, name under the British flag of the lower half: help in English. One line, about 160 px.</extracomment>
        <translation>えいご</translation>
    </message>
    <message>
        <source>Click to play animation</source>
        <comment>44</comment>
        <extracomment>PlayAnimationTip: Write-along lesson, caption of the two buttons that play the writing animation. Button.</extracomment>
        <translation>スタート</translation>
    </message>
    <message>
        <source>Your turn</source>
        <comment>45</comment>
        <extracomment>YourTurn: Write-along lesson, caption of the two buttons that let the child trace the letter. Button.</extracomment>
        <translation>かいてね</translation>
    </message>
    <message>
        <source>Your choice could not be saved; it holds until Pellaro is closed.</source>
        <comment>46</comment>
        <extracomment>SaveFailed: Language dialog, a red line under the choices, shown only when the choice could not be saved. Up to two lines of about 516 px.</extracomment>
        <translation>えらんだ ものを ほぞん できませんでした。Pellaro を とじるまでは つかえます。</translation>
    </message>
    <message>
        <source>Picture to name</source>
        <comment>47</comment>
        <extracomment>PictureToName: Screen reader only: the name read for the photo whose word the child is to find. A few words.</extracomment>
        <translation>なまえを あてる え</translation>
    </message>
    <message>
        <source>Card %1 of %2</source>
        <comment>48</comment>
        <extracomment>CardPlace: Screen reader only: a pairs card by its place, "Card 3 of 12". Keep %1 (this card) and %2 (all cards).</extracomment>
        <translation>%2まいの うち %1まいめの カード</translation>
    </message>
    <message>
        <source>The sound is off. Click here to switch it on.</source>
        <comment>49</comment>
        <extracomment>SoundOffTip: Tooltip of the crossed-speaker mark shown while the sound is off: clicking it turns the sound on. A short sentence.</extracomment>
        <translation>おとが きえています。ここを おすと おとが でます。</translation>
    </message>
    <message>
        <source>Sound off</source>
        <comment>50</comment>
        <extracomment>SoundOff: Screen reader only: the name of the crossed-speaker mark. Two or three words.</extracomment>
        <translation>おとなし</translation>
    </message>
    <message>
        <source>The sound is off.</source>
        <comment>51</comment>
        <extracomment>SoundOffLockedTip: Tooltip of the crossed-speaker mark when the school keeps the sound off. A short sentence.</extracomment>
        <translation>おとが きえています。</translation>
    </message>
    <message>
        <source>Trace the letter: start at the green dot and follow the arrow</source>
        <comment>52</comment>
        <extracomment>TracePrompt: Write-along lesson, the line above the letters while the child traces. One line, up to about 560 px.</extracomment>
        <translation>もじを なぞろう。みどりの てんから やじるしの とおりに かいてね</translation>
    </message>
    <message>
        <source>Your turn: capital letter</source>
        <comment>53</comment>
        <extracomment>YourTurnCapital: Screen reader only: the name of the "Your turn" button under the capital letter.</extracomment>
        <translation>かいてみよう：おおもじ</translation>
    </message>
    <message>
        <source>Your turn: small letter</source>
        <comment>54</comment>
        <extracomment>YourTurnSmall: Screen reader only: the name of the "Your turn" button under the small letter.</extracomment>
        <translation>かいてみよう：こもじ</translation>
    </message>
    <message>
        <source>Play the capital letter</source>
        <comment>55</comment>
        <extracomment>PlayCapital: Screen reader only: the name of the play button under the capital letter.</extracomment>
        <translation>おおもじの かきかたを みる</translation>
    </message>
    <message>
        <source>Play the small letter</source>
        <comment>56</comment>
        <extracomment>PlaySmall: Screen reader only: the name of the play button under the small letter.</extracomment>
        <translation>こもじの かきかたを みる</translation>
    </message>
    <message>
        <source>Tracing area, stroke %1 of %2</source>
        <comment>57</comment>
        <extracomment>TracingArea: Screen reader only: the tracing surface, "Tracing area, stroke 2 of 3". Keep %1 (this stroke) and %2 (all strokes).</extracomment>
        <translation>なぞる ところ、%2かくの うち %1かくめ</translation>
    </message>
    <message>
        <source>Say the word again</source>
        <comment>58</comment>
        <extracomment>SayWordAgain: Screen reader only: the name of the alphabet lesson's speaker button.</extracomment>
        <translation>ことばを もういちど きく</translation>
    </message>
    <message>
        <source>Press Enter to draw the next stroke</source>
        <comment>59</comment>
        <extracomment>GuidedStrokeTip: Screen reader only: the tracing surface's description for a keyboard user. A short sentence; keep "Enter" as the key's name.</extracomment>
        <translation>Enter キーを おすと つぎの せんを かくよ</translation>
    </message>
</context>
</TS>
