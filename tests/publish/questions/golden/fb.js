ksv.updatePage({
"nonordinary": false,
"currentpage": "1_3q",
"pagename": "Question \"one\"",
"scriptstorun": ["fbObj.question([false])"],
"contents":	"<div class=\"kv-question kv-question-fb\">" +
"<div id=\"qbar\" class=\"kv-question-bar\" style=\"position:absolute; left:0px; top:10px; width:1008px;\"><span class=\"kv-question-title\">Question \"one\"</span></div>" +
"<div class=\"kv-question-top\" style=\"position:absolute; left:20px; top:50px; width:968px; height:150px;\">" +
"<div class=\"kv-question-stem\" id=\"ksvStem\"><span style='text-align:left; margin-left:0px;'>Fill in the blanks.</span></div>" +
"</div>" +
"<div class=\"kv-question-bottom\" style=\"position:absolute; left:20px; top:210px; width:968px; height:340px;\">" +
"<div class=\"kv-paragraph\" id=\"ksvParagraph\"><span style='text-align:left; margin-left:0px;'>Paris is the capital of <input type='text' class='kv-blank' id='fbBlank0' data-num='0' autocomplete='off' spellcheck='false'>. Berlin lies in <input type='text' class='kv-blank' id='fbBlank1' data-num='1' autocomplete='off' spellcheck='false'>.</span></div>" +
"</div>" +
"<button type=\"button\" id=\"ksvDone\" class=\"kv-done-button\" style=\"position:absolute; left:880px; top:570px; width:100px; height:40px;\"><span>Done</span></button>" +
"</div>"
});
